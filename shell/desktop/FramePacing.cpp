/*
 * Turns clock readings into waits and into engine time, feeds that time to the director in bounded
 * steps, and picks out the SDL events that call for a redraw.
 */
#include "FramePacing.h"

#include <algorithm>

#include "engine/director/Director.h"

namespace sleuth::pacing {

double waitBeforeNextFrame(double untilNextChange, double spent, bool scriptPlaying) {
    // A change already overdue counts as due now. With 0.004 s spent and the next change in 0.5 s
    // the wait is 0.5 s; while a script plays it is just the rest of the frame period.
    const double untilChange = scriptPlaying ? 0.0 : std::max(0.0, untilNextChange);
    // Never sooner than the rest of this frame's period: at most 60 frames a second.
    return std::max(kFramePeriod - spent, untilChange);
}

double secondsToAdvance(double elapsed, double plannedWait, double cap) {
    const double counted = std::max(0.0, elapsed);
    // With no planned wait, only the cap limits the step. Otherwise the planned wait is allowed on
    // top: 3 s elapsed after a planned 2 s, with a cap of 0.25, advances 2.25 s.
    if (plannedWait == kForever) return std::min(counted, cap);
    return std::min(counted, std::max(0.0, plannedWait) + cap);
}

void advance(engine::Director& director, double seconds) {
    advance(director, seconds, [&director](double step) { director.update(step); });
}

void advance(engine::Director& director, double seconds, const std::function<void(double)>& frame) {
    double left = std::max(0.0, seconds);
    // The body runs at least once, so zero seconds still give one frame. The last step equals what
    // is left, which brings left to exactly zero.
    do {
        const double step = std::min(left, engine::Director::kMaxFrameDelta);
        left -= step;
        frame(step);
    } while (left > 0.0 && !director.hasEnded());
}

bool asksForRepaint(const SDL_Event& event) {
    if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) return true;
    if (event.type != SDL_WINDOWEVENT) return false;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return true;
        default: return false;
    }
}

}  // namespace sleuth::pacing
