/*
 * Pairs a surface with the renderer that draws into it; `open` has to succeed before `savePng`,
 * which finishes pending drawing and passes a converted copy of the pixels to `writePngFile`.
 */
#include "engine/backends/sdl/OffscreenDisplay.h"

#include "engine/backends/sdl/PngFile.h"

namespace engine {

// The renderer goes first because it draws into the surface; after an `open` that failed halfway,
// only what exists is released.
OffscreenDisplay::~OffscreenDisplay() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool OffscreenDisplay::open(Size surface, std::string& error) {
    size_ = surface;
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(surface.width), static_cast<int>(surface.height), 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        error = std::string("no memory for the drawing surface: ") + SDL_GetError();
        return false;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        error = std::string("no software renderer: ") + SDL_GetError();
        return false;
    }
    return true;
}

bool OffscreenDisplay::savePng(const std::string& path, std::string& error) const {
    // The software renderer draws straight into the surface; what it queued is drawn first.
    SDL_RenderFlush(renderer_);
    // RGB24 has no alpha channel, so alpha left in the surface by drawing cannot make the PNG
    // transparent.
    SDL_Surface* opaque = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGB24, 0);
    if (!opaque) {
        error = SDL_GetError();
        return false;
    }
    const bool saved = writePngFile(opaque, path, error);
    SDL_FreeSurface(opaque);
    return saved;
}

}  // namespace engine
