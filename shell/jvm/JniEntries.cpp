// The entries a JVM calls when it loads the game library (libsleuth.so).

#include <jni.h>

#include "JvmHost.h"
#include "game/app/Entries.h"

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved) {
    (void)vm;
    (void)reserved;
    return JNI_VERSION_1_4;  // 0x10004
}

JNIEXPORT void JNICALL Java_org_sleuth_game_GameRenderer_nativeInit(JNIEnv* env, jobject renderer, jint width,
                                                                   jint height) {
    (void)env;
    (void)renderer;
    // No desktop shell made a director here: the host makes one on the first call.
    sleuth::jvmHost().director();
    sleuth::surfaceReady(width, height);
}

}  // extern "C"
