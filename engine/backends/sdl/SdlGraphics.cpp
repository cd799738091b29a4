#include "engine/backends/sdl/SdlGraphics.h"

#include <SDL_image.h>

#include <cmath>

#include "engine/backends/silent/AssetFile.h"
#include "engine/picture/PictureHeader.h"

namespace engine {

namespace {

const char* const kSansFile = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";

bool safeAssetName(const std::string& name) {
    if (name.empty() || name.front() == '/') return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = name.find('/', start);
        const std::string part = name.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part == "..") return false;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return true;
}

// True when no pixel of `surface` lets what is below show through.
bool isOpaque(SDL_Surface* surface) {
    if (SDL_HasColorKey(surface)) return false;
    const SDL_PixelFormat* format = surface->format;
    if (format->palette) {
        for (int i = 0; i < format->palette->ncolors; ++i) {
            if (format->palette->colors[i].a != 255) return false;
        }
        return true;
    }
    if (format->Amask == 0) return true;
    if (format->BytesPerPixel != 4 || SDL_MUSTLOCK(surface)) return false;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] & format->Amask) != format->Amask) return false;
        }
    }
    return true;
}

std::uint32_t packColor(Color3 c) { return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b; }

}  // namespace

SdlGraphics::SdlGraphics(SDL_Renderer* renderer, std::string assetFolder, LogLine log)
    : renderer_(renderer), assetFolder_(std::move(assetFolder)), log_(std::move(log)) {
    if (TTF_Init() == 0) {
        ttfStarted_ = true;
    } else {
        log_(std::string("text: the font library did not start: ") + TTF_GetError());
    }
}

SdlGraphics::~SdlGraphics() {
    dropTextures();
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    if (ttfStarted_) TTF_Quit();
}

void SdlGraphics::dropTextures() {
    for (auto& [file, texture] : pictures_) {
        if (texture.texture != placeholder_.texture && texture.texture) SDL_DestroyTexture(texture.texture);
    }
    pictures_.clear();
    for (auto& [key, cached] : texts_) {
        if (cached.texture.texture) SDL_DestroyTexture(cached.texture.texture);
    }
    texts_.clear();
    recentTexts_.clear();
    if (placeholder_.texture) SDL_DestroyTexture(placeholder_.texture);
    placeholder_ = {};
}

void SdlGraphics::releasePicturesExcept(const std::unordered_set<std::string>& keep) {
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        if (keep.count(it->first)) {
            ++it;
            continue;
        }
        if (it->second.texture && it->second.texture != placeholder_.texture) SDL_DestroyTexture(it->second.texture);
        it = pictures_.erase(it);
    }
}

void SdlGraphics::reload() { dropTextures(); }

void SdlGraphics::setRenderer(SDL_Renderer* renderer) {
    dropTextures();
    renderer_ = renderer;
}

const SdlGraphics::Texture& SdlGraphics::placeholder() {
    if (placeholder_.texture) return placeholder_;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kPlaceholderSize, kPlaceholderSize, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface) {
        // Magenta with a dark frame: plainly not a finished picture.
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 60, 0, 60));
        const SDL_Rect inner{4, 4, kPlaceholderSize - 8, kPlaceholderSize - 8};
        SDL_FillRect(surface, &inner, SDL_MapRGB(surface->format, 255, 0, 255));
        placeholder_.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        SDL_FreeSurface(surface);
    }
    placeholder_.opaque = true;
    placeholder_.width = kPlaceholderSize;
    placeholder_.height = kPlaceholderSize;
    return placeholder_;
}

SdlGraphics::Texture SdlGraphics::upload(SDL_Surface* surface) {
    Texture made;
    if (!surface) return made;
    made.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    made.width = surface->w;
    made.height = surface->h;
    made.opaque = isOpaque(surface);
    SDL_FreeSurface(surface);
    if (made.texture) SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
    return made;
}

const SdlGraphics::Texture& SdlGraphics::picture(const std::string& file) {
    auto known = pictures_.find(file);
    if (known != pictures_.end()) return known->second;

    Texture made;
    const std::string problem = safeAssetName(file) ? loadPicture(assetFolder_ + "/" + file, made)
                                                    : "is refused: the name leaves the asset folder";
    if (!problem.empty()) {
        if (!reportedPictures_[file]) {
            reportedPictures_[file] = true;
            log_("picture \"" + file + "\" " + problem + "; drawing a placeholder");
        }
        made = placeholder();
    }
    return pictures_.emplace(file, made).first->second;
}

std::string SdlGraphics::loadPicture(const std::string& path, Texture& made) {
    // The header first: decoding allocates the whole picture at the size the header claims
    // before it reads any pixel, and the renderer cannot take a texture over its limits.
    const AssetFileRead head = readAssetFileStart(path, kPictureHeaderBytes);
    if (!head.bytes) return head.problem;
    PictureLimits limits;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0)
        limits = limits.tighterSides(info.max_texture_width, info.max_texture_height);
    const PictureHeaderCheck check = checkPictureHeader(*head.bytes, limits);
    if (!check.fits()) return check.problem;

    SDL_RWops* source = SDL_RWFromFile(path.c_str(), "rb");
    if (!source) return std::string("cannot be opened (") + SDL_GetError() + ")";
    // As PNG whatever else SDL_image could take it for: the header check read it as PNG.
    SDL_Surface* decoded = IMG_LoadPNG_RW(source);
    SDL_RWclose(source);
    if (!decoded) return std::string("does not decode (") + IMG_GetError() + ")";
    made = upload(decoded);
    if (!made.texture) return std::string("does not become a texture (") + SDL_GetError() + ")";
    return "";
}

Size SdlGraphics::pictureSize(const std::string& file) {
    const Texture& texture = picture(file);
    return {static_cast<float>(texture.width), static_cast<float>(texture.height)};
}

bool SdlGraphics::pictureIsOpaque(const std::string& file) { return picture(file).opaque; }

std::string SdlGraphics::fontFile(const std::string& font) {
    (void)font;  // every font the game names is drawn as Liberation Sans
    return kSansFile;
}

TTF_Font* SdlGraphics::openFont(const std::string& font, int pixels) {
    if (!ttfStarted_) return nullptr;
    const auto key = std::make_pair(font, pixels);
    auto known = fonts_.find(key);
    if (known != fonts_.end()) return known->second;
    TTF_Font* opened = TTF_OpenFont(fontFile(font).c_str(), pixels);
    if (!opened && !reportedFonts_[font]) {
        reportedFonts_[font] = true;
        log_("font \"" + fontFile(font) + "\" for \"" + font + "\" does not open: " + TTF_GetError());
    }
    fonts_.emplace(key, opened);
    return opened;
}

Size SdlGraphics::textSize(const std::string& text, const std::string& font, float fontSize) {
    const int pixels = std::max(1, static_cast<int>(std::lround(fontSize)));
    TTF_Font* opened = openFont(font, pixels);
    if (!opened) return {0.0f, static_cast<float>(pixels)};
    int width = 0;
    int height = TTF_FontHeight(opened);
    if (!text.empty()) TTF_SizeUTF8(opened, text.c_str(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

const SdlGraphics::Texture& SdlGraphics::text(const std::string& text, const std::string& font, float fontSize,
                                              Color3 color) {
    const int pixels = std::max(1, static_cast<int>(std::lround(fontSize)));
    TextKey key{text, font, pixels, packColor(color)};
    auto known = texts_.find(key);
    if (known != texts_.end()) {
        recentTexts_.splice(recentTexts_.begin(), recentTexts_, known->second.recent);
        return known->second.texture;
    }
    TTF_Font* opened = openFont(font, pixels);
    if (!opened || text.empty()) return empty_;

    const Texture made = upload(TTF_RenderUTF8_Blended(opened, text.c_str(), SDL_Color{color.r, color.g, color.b, 255}));
    if (!made.texture) return empty_;

    while (texts_.size() >= kTextCacheSize && !recentTexts_.empty()) {
        auto oldest = texts_.find(recentTexts_.back());
        if (oldest->second.texture.texture) SDL_DestroyTexture(oldest->second.texture.texture);
        texts_.erase(oldest);
        recentTexts_.pop_back();
    }
    recentTexts_.push_front(key);
    return texts_.emplace(std::move(key), CachedText{made, recentTexts_.begin()}).first->second.texture;
}

}  // namespace engine
