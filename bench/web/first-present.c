// Loaded into the desktop program by measure.mjs (LD_PRELOAD), to time its start without a
// hook in the program itself: the first SDL_RenderPresent (the title's first frame shown in
// the window) writes the monotonic clock in nanoseconds to standard error and ends the
// program at once, so that its teardown is not counted.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <time.h>
#include <unistd.h>

typedef struct SDL_Renderer SDL_Renderer;

void SDL_RenderPresent(SDL_Renderer* renderer) {
    void (*present)(SDL_Renderer*) = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    present(renderer);
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    fprintf(stderr, "first-present %lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
    fflush(stderr);
    _exit(0);
}
