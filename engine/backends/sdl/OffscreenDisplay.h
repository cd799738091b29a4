#pragma once

// The SDL backend's headless display: a drawing surface in memory, drawn by SDL's software
// renderer, with no window and no display; the window's counterpart (WindowDisplay.h). Of the
// platform seam it serves the drawing side only: `sleuth
// --headless` runs SdlPlatform (without sound) with SdlGraphics and SceneRenderer on this
// surface, on the session runner's simulated clock; frames are drawn only for screenshots.
// Limits: software drawing at the surface's fixed size; turned quads go out in pieces
// (SceneRenderer::kLargestPiece).

#include <SDL.h>

#include <string>

#include "engine/base/Geometry.h"

namespace engine {

class OffscreenDisplay {
public:
    OffscreenDisplay() = default;
    ~OffscreenDisplay();
    OffscreenDisplay(const OffscreenDisplay&) = delete;
    OffscreenDisplay& operator=(const OffscreenDisplay&) = delete;

    // On failure returns false with the reason in `error`.
    bool open(Size surface, std::string& error);

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Surface* surface() const { return surface_; }
    Size surfaceSize() const { return size_; }

    // Writes what has been drawn as a PNG file; on failure returns false with the reason.
    bool savePng(const std::string& path, std::string& error) const;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    Size size_;
};

}  // namespace engine
