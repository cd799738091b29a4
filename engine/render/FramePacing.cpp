/*
 * Plain arithmetic on measured times decides how long a loop waits and how much elapsed time
 * counts; `advance` then spends that time on the director in capped steps.
 */
#include "engine/render/FramePacing.h"

#include <algorithm>

#include "engine/director/Director.h"

namespace engine::pacing {

double waitBeforeNextFrame(double untilNextChange, double spent, bool scriptPlaying) {
    const double untilChange = scriptPlaying ? 0.0 : std::max(0.0, untilNextChange);
    // Never sooner than the rest of this frame's period: at most 60 frames a second.
    return std::max(kFramePeriod - spent, untilChange);
}

double secondsToAdvance(double elapsed, double plannedWait, double cap) {
    const double counted = std::max(0.0, elapsed);
    // Adding `cap` to an infinite wait would remove the limit, so here `cap` alone bounds the
    // step.
    if (plannedWait == kForever) return std::min(counted, cap);
    return std::min(counted, std::max(0.0, plannedWait) + cap);
}

void advance(Director& director, double seconds) {
    advance(director, seconds, [&director](double step) { director.update(step); });
}

void advance(Director& director, double seconds, const std::function<void(double)>& frame) {
    double left = std::max(0.0, seconds);
    // Runs at least once: 0 seconds still gives one frame, with a step of 0.
    do {
        const double step = std::min(left, Director::kMaxFrameDelta);
        left -= step;
        frame(step);
    } while (left > 0.0 && !director.hasEnded());
}

}  // namespace engine::pacing
