#include "engine/backends/sdl/WindowDisplay.h"

#include "engine/backends/sdl/PngFile.h"

namespace engine {

WindowDisplay::~WindowDisplay() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool WindowDisplay::open(const std::string& title, Size surface, bool fullscreen, std::string& error) {
    surface_ = surface;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display (") + SDL_GetError() + ")";
        return false;
    }
    videoStarted_ = true;
    // Finding no screen, SDL falls back on drivers that draw into memory and show nothing: a
    // window there would run unseen for ever. They are used only when asked for by name
    // (SDL_VIDEODRIVER), as tests do.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if ((driver == "offscreen" || driver == "dummy") && (!asked || std::string(asked).find(driver) == std::string::npos)) {
        error = "no display (SDL found only its \"" + driver + "\" driver, which shows nothing)";
        return false;
    }
    // Touches arrive as touches; without this SDL would also make them mouse clicks.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Asking for a renderer by name turns batching off unless it is asked for too.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    Uint32 flags = SDL_WINDOW_RESIZABLE;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(surface.width), static_cast<int>(surface.height), flags);
    if (!window_) {
        error = std::string("the window does not open: ") + SDL_GetError();
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        error = std::string("no renderer for the window: ") + SDL_GetError();
        return false;
    }
    SDL_RenderSetLogicalSize(renderer_, static_cast<int>(surface.width), static_cast<int>(surface.height));
    return true;
}

void WindowDisplay::toggleFullscreen() {
    const bool isFullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool WindowDisplay::savePng(const std::string& path, std::string& error) const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
    if (!shot) {
        error = SDL_GetError();
        return false;
    }
    // Read the whole output, bars included: the logical viewport would crop it.
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer_, &viewport);
    SDL_RenderSetViewport(renderer_, nullptr);
    bool saved = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) == 0;
    SDL_RenderSetViewport(renderer_, &viewport);
    if (!saved) error = SDL_GetError();
    if (saved) saved = writePngFile(shot, path, error);
    SDL_FreeSurface(shot);
    return saved;
}

Vec2 WindowDisplay::windowToSurface(float windowX, float windowY) const {
    float x = windowX;
    float y = windowY;
    SDL_RenderWindowToLogical(renderer_, static_cast<int>(windowX), static_cast<int>(windowY), &x, &y);
    return {x, y};
}

}  // namespace engine
