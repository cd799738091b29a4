#pragma once

// Pictures and text as WebGL textures (OpenGL ES 2 calls, which the browser build maps to
// WebGL 1), kept by the texture cache every backend shares
// (engine/backends/shared/TextureCache.h: one texture per file, texts shared and capped, the
// placeholder, each problem logged once).
//
// A picture is the page's: its header is checked against the limits every renderer applies
// (engine/picture/PictureHeader.h), lowered to this context's largest texture, and the
// texture is uploaded from the bitmap the browser decoded (engine/backends/web/WebPicture.h). Text is rendered by TextRasterizer with the Liberation Sans file
// that ships with the assets ("Arial", and any font we do not ship, is Liberation Sans), a
// font size in points being pixels at scale 1. A text shown enlarged (the pane that shows it
// has several canvas pixels a surface pixel) is rendered at that scale, in steps
// (textRasterScale), for the same box: it is as sharp as the screen can show it.
//
// When the drawing context is lost, every texture name is dead: `forgetTextures` drops them
// without deleting, and each is made again from its file or text when next drawn.

#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/backends/shared/AssetFile.h"
#include "engine/backends/shared/TextureCache.h"
#include "engine/backends/web/TextRasterizer.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/picture/PictureHeader.h"

namespace engine {

class WebGraphics {
public:
    using LogLine = std::function<void(const std::string& line)>;
    // Up to `count` bytes of an asset (all of it for 0), or why it cannot be read.
    using ReadAsset = std::function<AssetFileRead(const std::string& name, std::size_t count)>;
    using Texture = TextureCache<unsigned>::Texture;  // handle: the GL texture name

    // The asset file that stands for every font.
    static constexpr const char* kFontFile = "LiberationSans-Regular.ttf";

    WebGraphics(ReadAsset readAsset, LogLine log);
    ~WebGraphics();
    WebGraphics(const WebGraphics&) = delete;
    WebGraphics& operator=(const WebGraphics&) = delete;

    // The context's largest texture side (GL_MAX_TEXTURE_SIZE), once a context exists.
    void setLargestTexture(int side) { limits_ = PictureLimits{}.tighterSides(side, side); }

    // Size from the file's header, without decoding it; the placeholder's when it is not a
    // picture or is over the limits.
    Size pictureSize(const std::string& file);
    Size textSize(const std::string& text, const std::string& font, float fontSize);

    // The texture of a picture or a text, made on first use; needs a current context. A text
    // is rendered at `scale` (a step of textRasterScale).
    const Texture& picture(const std::string& file) { return cache_.picture(file); }
    const Texture& text(const std::string& text, const std::string& font, float fontSize, Color3 color,
                        float scale = 1.0f) {
        return cache_.text(text, font, fontSize, color, scale);
    }

    // Deletes every picture whose file is not in `keep`; it is made again if drawn later (the
    // page decodes it again ahead of that).
    void releasePicturesExcept(const std::unordered_set<std::string>& keep);
    // Deletes every texture (the context lives on) or, after a lost context, only forgets them.
    void dropTextures();
    void forgetTextures();

    // Textures made so far: each is bound to TEXTURE_2D as it is made (the renderer, which
    // binds only on change, then knows that the binding moved).
    std::size_t texturesMade() const;

    // Bytes of the live textures the cache holds, and the most at once since the start.
    std::size_t liveTextureBytes() const { return cache_.liveBytes(); }
    std::size_t peakTextureBytes() const { return cache_.peakBytes(); }

private:
    const TextRasterizer& font();
    // Empty when the file's header is a PNG within the limits; otherwise what is wrong.
    std::string headerProblem(const std::string& file, PictureDimensions& size);
    Texture makePicture(const std::string& file, std::string& problem);
    Texture makeText(const std::string& text, int pixels, Color3 color, float scale);

    ReadAsset readAsset_;
    LogLine log_;
    PictureLimits limits_;
    TextRasterizer rasterizer_;
    bool fontTried_ = false;
    // The page's decoded pictures that became textures; each is decoded again when let go.
    void decodeAgain(const std::unordered_set<std::string>* keep);
    std::unordered_set<std::string> uploaded_;
    std::unordered_map<std::string, Size> sizes_;
    TextureCache<unsigned> cache_;
};

}  // namespace engine
