#pragma once

// A desktop window to draw into. The drawing surface keeps the size it was opened with;
// when the window is resized or made fullscreen the picture is scaled to fit, with black
// bars where the shapes differ, and input is mapped back onto the surface.

#include <SDL.h>

#include <string>

#include "engine/base/Geometry.h"

namespace engine {

class WindowDisplay {
public:
    WindowDisplay() = default;
    ~WindowDisplay();
    WindowDisplay(const WindowDisplay&) = delete;
    WindowDisplay& operator=(const WindowDisplay&) = delete;

    // Opens the window; on failure returns false with the reason in `error`.
    bool open(const std::string& title, Size surface, bool fullscreen, std::string& error);

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Window* window() const { return window_; }
    Size surfaceSize() const { return surface_; }
    void toggleFullscreen();
    void present() { SDL_RenderPresent(renderer_); }
    // Writes what has been drawn since the last present (the whole window) as a PNG file.
    bool savePng(const std::string& path, std::string& error) const;

    // A point of the window (pixels from its top-left corner) on the surface, in view
    // coordinates (origin top left, y down).
    Vec2 windowToSurface(float windowX, float windowY) const;

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    Size surface_;
    bool videoStarted_ = false;
};

}  // namespace engine
