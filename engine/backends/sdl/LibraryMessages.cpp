#include "engine/backends/sdl/LibraryMessages.h"

#include <SDL.h>
#include <dlfcn.h>

namespace engine {

namespace {

void dropSdlMessage(void*, int, SDL_LogPriority, const char*) {}

// ALSA's snd_lib_error_handler_t; the messages it would format are dropped.
void dropAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// ALSA prints its errors through a handler of its own, whoever opened the device. SDL links
// or loads libasound; when the library is on this machine, loading it here gives the same
// library SDL uses, and its handler is set before SDL asks for a device. Without the
// library there is nothing that could print.
void silenceAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(dropAlsaMessage);
    // The library stays loaded for the program's life: the handler lives in it.
}

}  // namespace

void showLibraryMessages(bool shown) {
    if (shown) {
        SDL_LogSetAllPriority(SDL_LOG_PRIORITY_INFO);
        return;
    }
    SDL_LogSetOutputFunction(dropSdlMessage, nullptr);
    silenceAlsa();
}

}  // namespace engine
