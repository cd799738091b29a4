#pragma once

// A desktop window to draw into. The drawing surface keeps the size it was opened with;
// when the window is resized or made fullscreen the picture is scaled to fit the renderer's
// output (all the screen's pixels on a high-DPI screen), with black bars where the shapes
// differ, and input is mapped back onto the surface.

#include <SDL.h>

#include <string>

#include "engine/base/Geometry.h"
#include "engine/render/Letterbox.h"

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
    // Fullscreen covers the screen the window is on, at the screen's own resolution; leaving
    // it gives the window back its size and place from before.
    void setFullscreen(bool on);
    bool isFullscreen() const;
    void toggleFullscreen() { setFullscreen(!isFullscreen()); }
    // The renderer's output in pixels, and where the surface goes on it this frame.
    Size outputSize() const;
    Letterbox placement() const;
    void present() { SDL_RenderPresent(renderer_); }
    // Writes what has been drawn since the last present (the whole window) as a PNG file.
    bool savePng(const std::string& path, std::string& error) const;

    // A point of the window (window units from its top-left corner, as mouse and touch
    // events give them) on the surface, in view coordinates (origin top left, y down).
    Vec2 windowToSurface(float windowX, float windowY) const;

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    Size surface_;
    bool videoStarted_ = false;
    // Fullscreen done by moving the window over the screen (no window manager).
    bool screenCovered_ = false;
    SDL_Rect windowed_{0, 0, 0, 0};  // the window's place and size before fullscreen
};

}  // namespace engine
