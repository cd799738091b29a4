#pragma once

// SDL and the sound system's libraries under it write messages of their own to standard
// error: with no sound card, ALSA alone prints several lines for one failed open. A player
// needs none of them (the game says "sound is off" itself); a maintainer chasing a problem
// asks for them with --verbose.

namespace engine {

// Call once, before SDL starts. `shown` false: SDL's log and ALSA's error messages are
// dropped. `shown` true: SDL logs from its information level up, and ALSA prints as it does.
void showLibraryMessages(bool shown);

}  // namespace engine
