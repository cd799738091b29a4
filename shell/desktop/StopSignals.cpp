#include "StopSignals.h"

#include <SDL.h>

#include <csignal>
#include <initializer_list>

namespace sleuth {

namespace {

// A signal handler can only reach the program through a flag like this one; it is written
// once, by the first signal.
volatile std::sig_atomic_t caught = 0;

extern "C" void remember(int signal) {
    if (caught == 0) caught = signal;
}

}  // namespace

void leaveStopSignalsToUs() { SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); }

void catchStopSignals() {
    struct sigaction action {};
    action.sa_handler = remember;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND puts the default action back, so that a second signal ends the program;
    // SA_RESTART keeps reads and writes from failing with EINTR.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    // SIGHUP: the terminal that started the program has gone; the run ends as for SIGTERM.
    // A signal ignored by whoever started us (nohup, a shell's background job) stays ignored.
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction before {};
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        sigaction(signal, &action, nullptr);
    }
}

int stopSignal() { return caught; }

}  // namespace sleuth
