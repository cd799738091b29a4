#pragma once

// Pictures and text as WebGL textures (OpenGL ES 2 calls, which the browser build maps to
// WebGL 1).
//
// A picture is decoded once per file (stb_image, from the asset bytes) and shared by every
// quad that shows it. Its header is checked first against the limits every renderer applies
// (engine/picture/PictureHeader.h), lowered to this context's largest texture; a missing,
// undecodable or too large picture is logged once, by name, and draws as a magenta 64 x 64
// placeholder. Text is rendered by TextRasterizer with the Liberation Sans
// file that ships with the assets ("Arial", and any font we do not ship, is Liberation Sans),
// a font size in points being pixels at scale 1; rendered texts are shared per text, size and
// colour, the least recently drawn let go when there are many.
//
// When the drawing context is lost, every texture name is dead: `forgetTextures` drops them
// without deleting, and each is made again from its file or text when next drawn.

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/backends/silent/AssetFile.h"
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

    static constexpr int kPlaceholderSize = 64;
    static constexpr std::size_t kTextCacheSize = 256;
    // The asset file that stands for every font.
    static constexpr const char* kFontFile = "LiberationSans-Regular.ttf";

    struct Texture {
        unsigned name = 0;  // 0: nothing to draw (an empty text)
        int width = 0;
        int height = 0;
    };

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

    // The texture of a picture or a text, made on first use; needs a current context.
    const Texture& picture(const std::string& file);
    const Texture& text(const std::string& text, const std::string& font, float fontSize, Color3 color);

    // Deletes every texture (the context lives on) or, after a lost context, only forgets them.
    void dropTextures();
    void forgetTextures();

private:
    using TextKey = std::tuple<std::string, int, std::uint32_t>;
    struct CachedText {
        Texture texture;
        std::list<TextKey>::iterator recent;
    };

    const TextRasterizer& font();
    const Texture& placeholder();
    // Empty when the file's header is a PNG within the limits; otherwise what is wrong.
    std::string headerProblem(const std::string& file, PictureDimensions& size);
    void reportPicture(const std::string& file, const std::string& problem);

    ReadAsset readAsset_;
    LogLine log_;
    PictureLimits limits_;
    TextRasterizer rasterizer_;
    bool fontTried_ = false;
    std::unordered_map<std::string, Texture> pictures_;
    std::unordered_map<std::string, Size> sizes_;
    std::map<std::string, bool> reportedPictures_;  // logged once, even across context losses
    std::map<TextKey, CachedText> texts_;
    std::list<TextKey> recentTexts_;  // most recently drawn first
    Texture placeholder_;
    Texture empty_;
};

}  // namespace engine
