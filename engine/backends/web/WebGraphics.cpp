#include "engine/backends/web/WebGraphics.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/backends/web/WebPicture.h"

namespace engine {

namespace {

std::uint32_t packColor(Color3 c) { return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b; }

int fontPixels(float fontSize) { return std::max(1, static_cast<int>(std::lround(fontSize))); }

// A texture of straight-alpha RGBA rows, top row first, sampled smoothly and clamped at its
// edges (WebGL 1 allows repeating only for power-of-two sizes).
unsigned upload(int width, int height, const std::uint8_t* rgba) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

void destroy(unsigned name) {
    if (name == 0) return;
    const GLuint dead = name;
    glDeleteTextures(1, &dead);
}

}  // namespace

WebGraphics::WebGraphics(ReadAsset readAsset, LogLine log) : readAsset_(std::move(readAsset)), log_(std::move(log)) {}

WebGraphics::~WebGraphics() = default;

const TextRasterizer& WebGraphics::font() {
    if (!fontTried_) {
        fontTried_ = true;
        const std::optional<std::string> bytes = readAsset_(kFontFile, 0).bytes;
        if (!bytes || !rasterizer_.load(*bytes)) {
            log_(std::string("font \"") + kFontFile + "\" is missing or not a TrueType file; text is not drawn");
        }
    }
    return rasterizer_;
}

void WebGraphics::reportPicture(const std::string& file, const std::string& problem) {
    if (reportedPictures_[file]) return;
    reportedPictures_[file] = true;
    log_("picture \"" + file + "\" " + problem + "; drawing a placeholder");
}

std::string WebGraphics::headerProblem(const std::string& file, PictureDimensions& size) {
    const AssetFileRead head = readAsset_(file, kWebPictureHeaderBytes);
    if (!head.bytes) return head.problem;
    const PictureHeaderCheck check = checkWebPictureHeader(*head.bytes, limits_);
    size = check.size;
    return check.problem;
}

Size WebGraphics::pictureSize(const std::string& file) {
    if (auto known = sizes_.find(file); known != sizes_.end()) return known->second;
    PictureDimensions header;
    const std::string problem = headerProblem(file, header);
    Size size{static_cast<float>(kPlaceholderSize), static_cast<float>(kPlaceholderSize)};
    if (problem.empty()) size = {static_cast<float>(header.width), static_cast<float>(header.height)};
    else reportPicture(file, problem);
    sizes_[file] = size;
    return size;
}

Size WebGraphics::textSize(const std::string& text, const std::string& font, float fontSize) {
    (void)font;  // every font the game names is drawn as Liberation Sans
    return this->font().measure(text, fontPixels(fontSize));
}

const WebGraphics::Texture& WebGraphics::placeholder() {
    if (placeholder_.name) return placeholder_;
    // Magenta with a dark frame: plainly not a finished picture.
    std::vector<std::uint8_t> pixels(kPlaceholderSize * kPlaceholderSize * 4);
    for (int y = 0; y < kPlaceholderSize; ++y) {
        for (int x = 0; x < kPlaceholderSize; ++x) {
            const bool frame = x < 4 || y < 4 || x >= kPlaceholderSize - 4 || y >= kPlaceholderSize - 4;
            std::uint8_t* p = &pixels[(y * kPlaceholderSize + x) * 4];
            p[0] = frame ? 60 : 255;
            p[1] = 0;
            p[2] = frame ? 60 : 255;
            p[3] = 255;
        }
    }
    placeholder_ = {upload(kPlaceholderSize, kPlaceholderSize, pixels.data()), kPlaceholderSize, kPlaceholderSize};
    return placeholder_;
}

const WebGraphics::Texture& WebGraphics::picture(const std::string& file) {
    if (auto known = pictures_.find(file); known != pictures_.end()) return known->second;
    // The header first: decoding allocates the whole picture at the size the header claims
    // before it reads any pixel, and the context cannot take a texture over its limits.
    PictureDimensions header;
    std::string problem = headerProblem(file, header);
    Texture made;
    if (problem.empty()) {
        const AssetFileRead read = readAsset_(file, 0);
        const DecodedPicture pixels = read.bytes ? decodeWebPicture(*read.bytes) : DecodedPicture{};
        if (pixels.rgba) made = {upload(pixels.width, pixels.height, pixels.rgba.get()), pixels.width, pixels.height};
        else problem = read.bytes ? "does not decode (" + pixels.problem + ")" : read.problem;
    }
    if (!problem.empty()) {
        reportPicture(file, problem);
        made = placeholder();
    }
    return pictures_.emplace(file, made).first->second;
}

const WebGraphics::Texture& WebGraphics::text(const std::string& text, const std::string& font, float fontSize,
                                              Color3 color) {
    (void)font;
    const int pixels = fontPixels(fontSize);
    TextKey key{text, pixels, packColor(color)};
    if (auto known = texts_.find(key); known != texts_.end()) {
        recentTexts_.splice(recentTexts_.begin(), recentTexts_, known->second.recent);
        return known->second.texture;
    }
    const TextRasterizer::Image image = this->font().render(text, pixels, color);
    if (image.rgba.empty()) return empty_;
    while (texts_.size() >= kTextCacheSize && !recentTexts_.empty()) {
        auto oldest = texts_.find(recentTexts_.back());
        destroy(oldest->second.texture.name);
        texts_.erase(oldest);
        recentTexts_.pop_back();
    }
    recentTexts_.push_front(key);
    const Texture made{upload(image.width, image.height, image.rgba.data()), image.width, image.height};
    return texts_.emplace(std::move(key), CachedText{made, recentTexts_.begin()}).first->second.texture;
}

void WebGraphics::dropTextures() {
    for (auto& [file, texture] : pictures_) {
        if (texture.name != placeholder_.name) destroy(texture.name);
    }
    for (auto& [key, cached] : texts_) destroy(cached.texture.name);
    destroy(placeholder_.name);
    forgetTextures();
}

void WebGraphics::forgetTextures() {
    pictures_.clear();
    texts_.clear();
    recentTexts_.clear();
    placeholder_ = {};
}

}  // namespace engine
