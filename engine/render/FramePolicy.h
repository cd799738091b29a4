#pragma once

// When a backend draws, and which pictures it may let go of: one rule for every backend.
//
// Each frame the core builds the draw list. When it equals the list drawn last, what is on
// the screen is already that frame and nothing is drawn, unless a repaint is due: the
// surface or the drawing context was made anew (its pixels are gone), or what shows it
// changed size or placement. After the running or the shown scene changes, the pictures no
// node of either uses are released through the backend's hook (a hidden node's picture is
// kept: it may show later); a frame that is not drawn still releases.

#include <functional>
#include <string>
#include <unordered_set>

#include "engine/base/Geometry.h"
#include "engine/render/DrawList.h"
#include "engine/render/PicturesInUse.h"

namespace engine {

class Director;

class FramePolicy {
public:
    // Lets go of every picture whose file is not in `keep`.
    using ReleasePictures = std::function<void(const std::unordered_set<std::string>& keep)>;

    explicit FramePolicy(ReleasePictures release) : release_(std::move(release)) {}

    // The next frame is drawn whatever it holds: the surface or the context was made again,
    // or the window or canvas changed size or the surface's place on it.
    void repaintNextFrame() { repaintDue_ = true; }

    // Releases unused pictures after a scene change, then builds the frame of a `surface`
    // pixels large: the list to draw now, or null when the screen already shows it. The list
    // stays as it is until the next call.
    const DrawList* nextFrame(Director& director, Size surface);

    // Only the release half of nextFrame: for loops that advance without drawing.
    void releaseUnusedPictures(const Director& director);

    // Frames handed out to draw since the start.
    long long draws() const { return draws_; }

private:
    ReleasePictures release_;
    PicturesInUse picturesInUse_;
    std::unordered_set<std::string> used_;
    DrawList building_;
    DrawList drawn_;  // the list handed out last
    bool drewAny_ = false;
    bool repaintDue_ = false;
    long long draws_ = 0;
};

}  // namespace engine
