#include "engine/backends/sdl/WindowDisplay.h"

#include "engine/backends/sdl/PngFile.h"

#ifdef SLEUTH_HAVE_X11
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#endif

namespace engine {

namespace {

// Whether a window manager looks after the window's screen. SDL's desktop fullscreen asks
// the window manager to make the window cover the screen; on an X server without one nobody
// does, and SDL takes the unchanged window for screen-sized. A window manager says it runs
// by the _NET_SUPPORTING_WM_CHECK property of the root window. Other systems (Wayland, a
// phone) always have something that places windows.
bool windowManagerRuns(SDL_Window* window) {
#ifdef SLEUTH_HAVE_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    Display* display = info.info.x11.display;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &count, &after, &data);
    if (data) XFree(data);
    return status == Success && type == XA_WINDOW && count == 1;
#else
    (void)window;
    return true;
#endif
}

Size sizeOf(int width, int height) { return {static_cast<float>(width), static_cast<float>(height)}; }

}  // namespace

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
    // A high-DPI screen gives the renderer all its pixels; the picture is placed on them.
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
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
    if (fullscreen) setFullscreen(true);
    return true;
}

bool WindowDisplay::isFullscreen() const {
    return screenCovered_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void WindowDisplay::setFullscreen(bool on) {
    if (on == isFullscreen()) return;
    if (on) {
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    }
    if (windowManagerRuns(window_)) {
        SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        if (!on) SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        return;
    }
    // No window manager: the window itself is moved over its whole screen, and back.
    if (on) {
        SDL_Rect screen;
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &screen) != 0) return;
        SDL_SetWindowBordered(window_, SDL_FALSE);
        SDL_SetWindowPosition(window_, screen.x, screen.y);
        SDL_SetWindowSize(window_, screen.w, screen.h);
    } else {
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    }
    screenCovered_ = on;
}

Size WindowDisplay::outputSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return sizeOf(width, height);
}

Letterbox WindowDisplay::placement() const { return fitSurface(surface_, outputSize()); }

bool WindowDisplay::savePng(const std::string& path, std::string& error) const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
    if (!shot) {
        error = SDL_GetError();
        return false;
    }
    // The whole output, bars included.
    bool saved = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) == 0;
    if (!saved) error = SDL_GetError();
    if (saved) saved = writePngFile(shot, path, error);
    SDL_FreeSurface(shot);
    return saved;
}

Vec2 WindowDisplay::windowToSurface(float windowX, float windowY) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return engine::windowToSurface({windowX, windowY}, sizeOf(width, height), outputSize(), surface_);
}

}  // namespace engine
