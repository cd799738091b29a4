#pragma once

// Pictures and text on an SDL renderer, kept by the texture cache every backend shares
// (engine/backends/shared/TextureCache.h: one texture per file, texts shared and capped, the
// placeholder, each problem logged once).
//
// A picture is decoded with SDL2_image (PNG only) after its header is checked against the
// limits every renderer applies (engine/picture/PictureHeader.h), lowered to the renderer's
// largest texture. Text is rendered with SDL2_ttf; "Arial" (and any font we do not ship) is
// Liberation Sans, whose metrics match it, or a font of the same metrics (found through
// fontconfig: SystemFont.h). A font size in points is pixels at scale 1.

#include <SDL.h>
#include <SDL_ttf.h>

#include <functional>
#include <map>
#include <string>
#include <unordered_set>

#include "engine/backends/shared/TextureCache.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

class SdlGraphics {
public:
    using LogLine = std::function<void(const std::string& line)>;
    using Texture = TextureCache<SDL_Texture*>::Texture;

    SdlGraphics(SDL_Renderer* renderer, std::string assetFolder, LogLine log);
    ~SdlGraphics();
    SdlGraphics(const SdlGraphics&) = delete;
    SdlGraphics& operator=(const SdlGraphics&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }

    // The texture of a picture or a text (texture.handle), made on first use.
    const Texture& picture(const std::string& file) { return cache_.picture(file); }
    Size pictureSize(const std::string& file);
    bool pictureIsOpaque(const std::string& file) { return picture(file).opaque; }
    const Texture& text(const std::string& text, const std::string& font, float fontSize, Color3 color) {
        return cache_.text(text, font, fontSize, color);
    }
    Size textSize(const std::string& text, const std::string& font, float fontSize);

    // Frees every picture whose file is not in `keep`; it is decoded again if drawn later.
    void releasePicturesExcept(const std::unordered_set<std::string>& keep) { cache_.releasePicturesExcept(keep); }
    std::size_t pictureCount() const { return cache_.pictureCount(); }
    // Bytes of the textures alive now, and the most at once since the start.
    std::size_t liveTextureBytes() const { return cache_.liveBytes(); }
    std::size_t peakTextureBytes() const { return cache_.peakBytes(); }

    // The renderer lost its textures: every picture and text is made again when next drawn.
    void reload() { cache_.destroyAll(); }
    // Points at another renderer (after the old one was destroyed); implies reload.
    void setRenderer(SDL_Renderer* renderer);

    // The font file that stands for `font`.
    static std::string fontFile(const std::string& font);

private:
    // Decodes the PNG file at `path` into `made`; otherwise says what is wrong, for the log.
    std::string loadPicture(const std::string& path, Texture& made);
    Texture makePicture(const std::string& file, std::string& problem);
    Texture makeText(const std::string& text, const std::string& font, int pixels, Color3 color);
    SDL_Texture* makePixels(int width, int height, const std::uint8_t* rgba);
    // A texture of `surface`, which it takes and frees; nothing when there is none.
    Texture upload(SDL_Surface* surface);
    TTF_Font* openFont(const std::string& font, int pixels);

    SDL_Renderer* renderer_;
    std::string assetFolder_;
    LogLine log_;
    bool ttfStarted_ = false;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::map<std::string, bool> reportedFonts_;
    TextureCache<SDL_Texture*> cache_;
};

}  // namespace engine
