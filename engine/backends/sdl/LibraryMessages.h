#pragma once

// SDL and the display and sound libraries under it write messages of their own to standard
// error: with no sound card, ALSA alone prints several lines for one failed open; Wayland
// and PulseAudio complain outside a login session or without a home folder. A player
// needs none of them (the game says "sound is off" itself); a maintainer chasing a problem
// asks for them with --verbose.

namespace engine {

// Call once, before SDL starts. `shown` false: SDL's log and the messages of ALSA, Wayland's
// client library and PulseAudio's are dropped. `shown` true: SDL logs from its information
// level up, and the others print as they do.
void showLibraryMessages(bool shown);

}  // namespace engine
