#pragma once

// The entries through which a platform starts the game.
//
// Loaded into a JVM, the library answers `JNI_OnLoad` and the renderer's
// `org.sleuth.game.GameRenderer.nativeInit(int width, int height)`; the desktop shell calls
// `surfaceReady` directly, which is what nativeInit forwards to.

namespace sleuth {

// The drawing surface exists, `width` x `height` pixels. The first call sets the window
// size, makes the one GameApp and runs it (the title screen); a later call (the surface
// was re-created) only reloads drawing resources and posts "event_come_to_foreground".
void surfaceReady(int width, int height);

}  // namespace sleuth
