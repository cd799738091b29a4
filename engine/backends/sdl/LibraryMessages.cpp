#include "engine/backends/sdl/LibraryMessages.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstdarg>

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

// Wayland's client library prints through a handler of its own too, for example "error:
// XDG_RUNTIME_DIR is invalid or not set" when SDL looks for a Wayland display outside a
// login session.
void dropWaylandMessage(const char*, std::va_list) {}

void silenceWayland() {
    void* wayland = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_GLOBAL);
    if (!wayland) return;
    using Handler = void (*)(const char*, std::va_list);
    using SetHandler = void (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(wayland, "wl_log_set_handler_client"))) set(dropWaylandMessage);
}

// PulseAudio's client library logs to standard error by default ("Failed to get the home
// directory" with an empty HOME). Its log target is set by name, which keeps us off the
// layout of its structures; the functions live in the library's common part, which
// libpulse loads, so they are looked up through libpulse.
void silencePulseAudio() {
    void* pulse = dlopen("libpulse.so.0", RTLD_NOW | RTLD_GLOBAL);
    if (!pulse) return;
    using ParseTarget = void* (*)(const char*);
    using SetTarget = int (*)(void*);
    using FreeTarget = void (*)(void*);
    auto parse = reinterpret_cast<ParseTarget>(dlsym(pulse, "pa_log_parse_target"));
    auto set = reinterpret_cast<SetTarget>(dlsym(pulse, "pa_log_set_target"));
    auto release = reinterpret_cast<FreeTarget>(dlsym(pulse, "pa_log_target_free"));
    if (!parse || !set) return;
    void* nowhere = parse("null");
    if (!nowhere) return;
    set(nowhere);
    if (release) release(nowhere);
}

}  // namespace

void showLibraryMessages(bool shown) {
    if (shown) {
        SDL_LogSetAllPriority(SDL_LOG_PRIORITY_INFO);
        return;
    }
    SDL_LogSetOutputFunction(dropSdlMessage, nullptr);
    silenceAlsa();
    silenceWayland();
    silencePulseAudio();
}

}  // namespace engine
