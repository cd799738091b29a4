#pragma once

// Pictures and text on an SDL renderer.
//
// A picture is decoded once per file (SDL2_image, PNG only) and shared by every sprite that
// shows it. A picture that is missing, cannot be read, does not decode, or whose header
// claims more pixels than we load (engine/picture/PictureHeader.h) is logged once, by name,
// and draws as a magenta 64 x 64 placeholder. Text is rendered with SDL2_ttf; "Arial" (and any font we do not ship) is
// Liberation Sans, whose metrics match it. A font size in points is pixels at scale 1.
// Rendered texts are shared per text, font, size and colour; the least recently drawn are
// let go when there are many.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

class SdlGraphics {
public:
    using LogLine = std::function<void(const std::string& line)>;

    static constexpr int kPlaceholderSize = 64;
    // Rendered texts kept at most; a clock that changes every second must not pile up.
    static constexpr std::size_t kTextCacheSize = 256;

    struct Texture {
        SDL_Texture* texture = nullptr;  // null: nothing to draw (an empty text)
        int width = 0;
        int height = 0;
        bool opaque = false;  // every pixel fully opaque: it may be drawn without blending
    };

    SdlGraphics(SDL_Renderer* renderer, std::string assetFolder, LogLine log);
    ~SdlGraphics();
    SdlGraphics(const SdlGraphics&) = delete;
    SdlGraphics& operator=(const SdlGraphics&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }

    const Texture& picture(const std::string& file);
    Size pictureSize(const std::string& file);
    bool pictureIsOpaque(const std::string& file);
    const Texture& text(const std::string& text, const std::string& font, float fontSize, Color3 color);
    Size textSize(const std::string& text, const std::string& font, float fontSize);

    // Frees every picture whose file is not in `keep`; it is decoded again if drawn later.
    void releasePicturesExcept(const std::unordered_set<std::string>& keep);
    std::size_t pictureCount() const { return pictures_.size(); }

    // The renderer lost its textures: every picture and text is made again when next drawn.
    void reload();
    // Points at another renderer (after the old one was destroyed); implies reload.
    void setRenderer(SDL_Renderer* renderer);

    // The font file that stands for `font`.
    static std::string fontFile(const std::string& font);

private:
    using TextKey = std::tuple<std::string, std::string, int, std::uint32_t>;
    struct CachedText {
        Texture texture;
        std::list<TextKey>::iterator recent;
    };

    // Decodes the PNG file at `path` into `made`; otherwise says what is wrong, for the log.
    std::string loadPicture(const std::string& path, Texture& made);
    // A texture of `surface`, which it takes and frees; nothing when there is none.
    Texture upload(SDL_Surface* surface);
    TTF_Font* openFont(const std::string& font, int pixels);
    const Texture& placeholder();
    void dropTextures();

    SDL_Renderer* renderer_;
    std::string assetFolder_;
    LogLine log_;
    bool ttfStarted_ = false;
    std::unordered_map<std::string, Texture> pictures_;
    std::map<std::string, bool> reportedPictures_;  // logged once, even across reloads
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::map<std::string, bool> reportedFonts_;
    std::map<TextKey, CachedText> texts_;
    std::list<TextKey> recentTexts_;  // most recently drawn first
    Texture placeholder_;
    Texture empty_;
};

}  // namespace engine
