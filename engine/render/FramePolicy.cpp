/*
 * Builds each frame into a spare list and hands it out only when it differs from the last one
 * drawn or a repaint is due.
 */
#include "engine/render/FramePolicy.h"

#include <utility>

#include "engine/render/DrawListBuilder.h"

namespace engine {

void FramePolicy::releaseUnusedPictures(const Director& director) {
    // `changed` is called first, so the scenes are recorded even when there is no hook.
    if (picturesInUse_.changed(director, used_) && release_) release_(used_);
}

const DrawList* FramePolicy::nextFrame(Director& director, Size surface) {
    releaseUnusedPictures(director);
    buildDrawList(director, surface, building_);
    if (drewAny_ && !repaintDue_ && building_.drawsTheSameAs(drawn_)) return nullptr;
    // Swapping keeps both lists' storage: no allocation a frame.
    std::swap(building_, drawn_);
    drewAny_ = true;
    repaintDue_ = false;
    ++draws_;
    return &drawn_;
}

}  // namespace engine
