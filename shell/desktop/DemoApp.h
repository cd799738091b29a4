#pragma once

// A small scene that shows the engine at work, until the game's own screens take its place.

namespace sleuth::demo {

// The drawing surface exists, `width` x `height` pixels: the first call starts the demo,
// later ones (a re-created surface) reload what is drawn.
void surfaceReady(int width, int height);

}  // namespace sleuth::demo
