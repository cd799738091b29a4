#pragma once

// The window loop's pacing: the engine's rules (engine/render/FramePacing.h), and which of
// SDL's events ask for the window to be drawn again.

#include <SDL.h>

#include "engine/render/FramePacing.h"

namespace sleuth::pacing {

using engine::pacing::advance;
using engine::pacing::kForever;
using engine::pacing::kFramePeriod;
using engine::pacing::secondsToAdvance;
using engine::pacing::waitBeforeNextFrame;

// Whether `event` asks for the window to be drawn again although nothing in it changed.
bool asksForRepaint(const SDL_Event& event);

}  // namespace sleuth::pacing
