/*
 * Draws pictures and text into SDL textures and answers questions about their size and opacity.
 * The texture cache calls back into this class when it needs a texture: a picture is checked,
 * decoded and uploaded, a text is rendered with an open font and takes the same upload step.
 * Textures belong to the current renderer, while open fonts are independent of it and last as long
 * as the object. Measuring text needs only a font, but measuring a picture goes through the cache
 * and so makes its texture.
 */
#include "engine/backends/sdl/SdlGraphics.h"

#include <SDL_image.h>

#include <cmath>

#include "engine/backends/sdl/SystemFont.h"
#include "engine/backends/shared/AssetFile.h"
#include "engine/picture/PictureHeader.h"

namespace engine {

namespace {


// True when no pixel of `surface` lets what is below show through.
bool isOpaque(SDL_Surface* surface) {
    // A colour key makes matching pixels transparent even in a format without alpha, so it is
    // tested before the format.
    if (SDL_HasColorKey(surface)) return false;
    const SDL_PixelFormat* format = surface->format;
    if (format->palette) {
        // Palette entries are judged whether or not a pixel uses them: one unused entry with alpha
        // 254 already makes the answer false.
        for (int i = 0; i < format->palette->ncolors; ++i) {
            if (format->palette->colors[i].a != 255) return false;
        }
        return true;
    }
    if (format->Amask == 0) return true;
    // False is the cautious answer for layouts the loop below cannot read as 32-bit pixels.
    if (format->BytesPerPixel != 4 || SDL_MUSTLOCK(surface)) return false;
    for (int y = 0; y < surface->h; ++y) {
        // Rows are stepped by pitch, in bytes, because a row may be padded beyond its width.
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            // With Amask 0xFF000000, the pixel 0x80FFFFFF leaves 0x80000000, which differs from
            // the mask, so one such pixel settles it.
            if ((row[x] & format->Amask) != format->Amask) return false;
        }
    }
    return true;
}

}  // namespace

// The cache's callbacks hold this object's address and use its members; cache_ is declared last,
// so those members are initialised before it.
SdlGraphics::SdlGraphics(SDL_Renderer* renderer, std::string assetFolder, LogLine log)
    : renderer_(renderer),
      assetFolder_(std::move(assetFolder)),
      log_(std::move(log)),
      cache_({[this](const std::string& file, std::string& problem) { return makePicture(file, problem); },
              [this](const std::string& text, const std::string& font, int pixels, Color3 color) {
                  return makeText(text, font, pixels, color);
              },
              [this](int width, int height, const std::uint8_t* rgba) { return makePixels(width, height, rgba); },
              [](SDL_Texture* texture) { SDL_DestroyTexture(texture); }, log_}) {
    if (TTF_Init() == 0) {
        ttfStarted_ = true;
    } else {
        log_(std::string("text: the font library did not start: ") + TTF_GetError());
    }
}

SdlGraphics::~SdlGraphics() {
    cache_.destroyAll();
    // Fonts must be closed while the font library is still running, hence before TTF_Quit.
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    if (ttfStarted_) TTF_Quit();
}

void SdlGraphics::setRenderer(SDL_Renderer* renderer) {
    cache_.destroyAll();
    renderer_ = renderer;
}

// The surface borrows the caller's bytes, tightly packed at four per pixel (a width of 32 gives
// rows of 128 bytes). They need to live only until this returns, since the texture gets its own
// copy.
SDL_Texture* SdlGraphics::makePixels(int width, int height, const std::uint8_t* rgba) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    return texture;
}

SdlGraphics::Texture SdlGraphics::makePicture(const std::string& file, std::string& problem) {
    Texture made;
    problem = assetNameProblem(file);
    // An unacceptable name never becomes a path. An empty problem afterwards means the texture was
    // made.
    if (problem.empty()) problem = loadPicture(assetFolder_ + "/" + file, made);
    return made;
}

SdlGraphics::Texture SdlGraphics::upload(SDL_Surface* surface) {
    Texture made;
    if (!surface) return made;
    made.handle = SDL_CreateTextureFromSurface(renderer_, surface);
    made.width = surface->w;
    made.height = surface->h;
    // Size and opacity are read here because the surface is gone after the next step.
    made.opaque = isOpaque(surface);
    SDL_FreeSurface(surface);
    if (made.handle) SDL_SetTextureBlendMode(made.handle, SDL_BLENDMODE_BLEND);
    return made;
}

std::string SdlGraphics::loadPicture(const std::string& path, Texture& made) {
    // The header first: decoding allocates the whole picture at the size the header claims
    // before it reads any pixel, and the renderer cannot take a texture over its limits.
    const AssetFileRead head = readAssetFileStart(path, kPictureHeaderBytes);
    if (!head.bytes) return head.problem;
    PictureLimits limits;
    SDL_RendererInfo info{};
    // If the renderer cannot be queried, the default limits stand.
    if (SDL_GetRendererInfo(renderer_, &info) == 0)
        limits = limits.tighterSides(info.max_texture_width, info.max_texture_height);
    const PictureHeaderCheck check = checkPictureHeader(*head.bytes, limits);
    if (!check.fits()) return check.problem;

    SDL_RWops* source = SDL_RWFromFile(path.c_str(), "rb");
    if (!source) return std::string("cannot be opened (") + SDL_GetError() + ")";
    // As PNG whatever else SDL_image could take it for: the header check read it as PNG.
    SDL_Surface* decoded = IMG_LoadPNG_RW(source);
    // The PNG loader leaves the stream open, so it is closed here whether or not decoding worked.
    SDL_RWclose(source);
    if (!decoded) return std::string("does not decode (") + IMG_GetError() + ")";
    made = upload(decoded);
    if (!made.handle) return std::string("does not become a texture (") + SDL_GetError() + ")";
    return "";
}

Size SdlGraphics::pictureSize(const std::string& file) {
    const Texture& texture = picture(file);
    return {static_cast<float>(texture.width), static_cast<float>(texture.height)};
}

std::string SdlGraphics::fontFile(const std::string& font) {
    (void)font;  // every font the game names is drawn as Liberation Sans (or a font of its metrics)
    return gameFont().file;
}

TTF_Font* SdlGraphics::openFont(const std::string& font, int pixels) {
    if (!ttfStarted_) return nullptr;
    // The key holds the requested name, not the file: two names at 16 pixels open the same file
    // twice.
    const auto key = std::make_pair(font, pixels);
    auto known = fonts_.find(key);
    if (known != fonts_.end()) return known->second;
    TTF_Font* opened = TTF_OpenFont(fontFile(font).c_str(), pixels);
    if (!opened && !reportedFonts_[font]) {
        reportedFonts_[font] = true;
        log_("font \"" + fontFile(font) + "\" for \"" + font + "\" does not open: " + TTF_GetError());
    }
    // A failed open is stored as null too, so that name and size is not tried again. Reports go by
    // name alone: failing at 12 and then 20 pixels logs one line.
    fonts_.emplace(key, opened);
    return opened;
}

Size SdlGraphics::textSize(const std::string& text, const std::string& font, float fontSize) {
    const int pixels = textPixels(fontSize);
    TTF_Font* opened = openFont(font, pixels);
    // Without a font, text has no width but keeps a line's height, so 20 pixels measures 0 by 20.
    if (!opened) return {0.0f, static_cast<float>(pixels)};
    int width = 0;
    int height = TTF_FontHeight(opened);
    // Empty text keeps width 0 and the font's full height.
    if (!text.empty()) TTF_SizeUTF8(opened, text.c_str(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

SdlGraphics::Texture SdlGraphics::makeText(const std::string& text, const std::string& font, int pixels,
                                           Color3 color) {
    TTF_Font* opened = openFont(font, pixels);
    if (!opened) return {};
    // Rendering gives null on failure, which upload turns into an empty texture.
    return upload(TTF_RenderUTF8_Blended(opened, text.c_str(), SDL_Color{color.r, color.g, color.b, 255}));
}

}  // namespace engine
