#pragma once

// The game's two process-wide values, touched only from the frame thread.

namespace sleuth {

// The sound setting: 1 = on, anything else = off. 1 at every start of the process, never
// stored; only the case scene's sound switch writes it (1 becomes 0, anything else 1).
extern int MUSIC;

// Hints left in the running case. Every case scene sets 3 before reading it.
extern int HINTS;

}  // namespace sleuth
