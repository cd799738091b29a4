#pragma once

// SIGTERM, SIGINT and SIGHUP end a run between two frames, so that the trace and the store are
// written out whole, and the program exits with the shell's status for the signal (128 + its
// number). SDL is told to leave these signals alone: it would turn them into a quit event
// that the headless loop never reads.

namespace sleuth {

// Before SDL starts: keeps SDL's own handlers away.
void leaveStopSignalsToUs();

// Catches the three signals from here on. A second one ends the program at once, for a run
// that hangs on its way out.
void catchStopSignals();

// The number of the first stop signal that arrived, 0 while none has.
int stopSignal();

}  // namespace sleuth
