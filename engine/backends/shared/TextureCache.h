#pragma once

// The textures a drawing backend keeps, with one rule for every backend:
// - a picture is made once per file and shared by every quad that shows it, until it is
//   released (engine/render/FramePolicy.h lets go of a screen's pictures when it leaves);
// - a picture that cannot be made is logged once by name, even across releases and lost
//   contexts, and draws as the placeholder: kPlaceholderSize pixels a side, magenta in a dark
//   frame, plainly not a finished picture;
// - a rendered text is shared per text, font, size in whole pixels and colour; at most
//   kTextCacheSize are kept, the least recently drawn let go first, so that a clock that
//   changes every second does not pile up;
// - a text shown enlarged (a high-density screen, the page's magnifier) can be rendered at a
//   scale, one of a few steps (textRasterScale), as a texture of its own: the quad that shows
//   it keeps the text's size, the texture has more pixels, so the text stays sharp.
// The backend makes and destroys the textures themselves through its hooks; `Handle` is its
// texture's name (a pointer or a GL name), whose default value means no texture.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

// The placeholder's side, in pixels: also the size every platform gives a picture it cannot
// draw.
constexpr int kPlaceholderSize = 64;
// Rendered texts kept at most.
constexpr std::size_t kTextCacheSize = 256;
// Bytes a texel of every texture takes (RGBA, 8 bits each).
constexpr std::size_t kTextureBytesPerPixel = 4;

// The placeholder as straight-alpha RGBA rows, top row first.
std::vector<std::uint8_t> placeholderPixels();

// A font size in points as the whole pixels a text is rendered at (at least 1).
int textPixels(float fontSize);

// The scale a text shown at `shown` screen pixels per surface pixel is rendered at: the
// smallest of 1, 1.5, 2, 3 and 4 that is not more than 5 % under it (4 above that; 1 for a
// text shown at its size or smaller). Few steps keep few textures of one text.
float textRasterScale(double shown);

template <class Handle>
class TextureCache {
public:
    struct Texture {
        Handle handle{};  // none: nothing to draw (an empty text)
        int width = 0;
        int height = 0;
        bool opaque = false;  // every pixel fully opaque: it may be drawn without blending
    };

    struct Hooks {
        // The texture of the picture `file`; on failure none, with what is wrong in `problem`
        // (to follow the file's name in a log line: "is missing", "does not decode (...)").
        std::function<Texture(const std::string& file, std::string& problem)> makePicture;
        // The texture of one line of text at `pixels`; none when there is nothing to draw.
        std::function<Texture(const std::string& text, const std::string& font, int pixels, Color3 color)> makeText;
        // A texture of `width` x `height` straight-alpha RGBA rows, top row first.
        std::function<Handle(int width, int height, const std::uint8_t* rgba)> makePixels;
        std::function<void(Handle handle)> destroy;
        std::function<void(const std::string& line)> log;
        // The texture of one line of text at `pixels` rendered at `scale` (textRasterScale's
        // steps, over 1): `scale` times the pixels each way for the same box. Without it
        // every text is rendered at 1.
        std::function<Texture(const std::string& text, const std::string& font, int pixels, Color3 color, float scale)>
            makeScaledText = nullptr;
    };

    explicit TextureCache(Hooks hooks) : hooks_(std::move(hooks)) {}
    ~TextureCache() { destroyAll(); }
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    const Texture& picture(const std::string& file) {
        if (auto known = pictures_.find(file); known != pictures_.end()) return known->second;
        std::string problem;
        Texture made = hooks_.makePicture(file, problem);
        if (made.handle == Handle{}) {
            if (problem.empty()) problem = "does not become a texture";
            reportPicture(file, problem);
            made = placeholder();
        } else {
            count(made, +1);
        }
        return pictures_.emplace(file, made).first->second;
    }

    // The text's texture rendered at `scale` (a step of textRasterScale; 1 is the text's own
    // size).
    const Texture& text(const std::string& text, const std::string& font, float fontSize, Color3 color,
                        float scale = 1.0f) {
        const int pixels = textPixels(fontSize);
        if (!hooks_.makeScaledText || !(scale > 1.0f)) scale = 1.0f;
        TextKey key{text, font, pixels, (std::uint32_t{color.r} << 16) | (std::uint32_t{color.g} << 8) | color.b, scale};
        if (auto known = texts_.find(key); known != texts_.end()) {
            recentTexts_.splice(recentTexts_.begin(), recentTexts_, known->second.recent);
            return known->second.texture;
        }
        if (text.empty()) return empty_;
        const Texture made =
            scale == 1.0f ? hooks_.makeText(text, font, pixels, color) : hooks_.makeScaledText(text, font, pixels, color, scale);
        if (made.handle == Handle{}) return empty_;
        while (texts_.size() >= kTextCacheSize && !recentTexts_.empty()) {
            auto oldest = texts_.find(recentTexts_.back());
            release(oldest->second.texture);
            texts_.erase(oldest);
            recentTexts_.pop_back();
        }
        count(made, +1);
        recentTexts_.push_front(key);
        return texts_.emplace(std::move(key), CachedText{made, recentTexts_.begin()}).first->second.texture;
    }

    // Logs "picture FILE PROBLEM; drawing a placeholder", the first time only for each file.
    void reportPicture(const std::string& file, const std::string& problem) {
        if (!reportedPictures_.insert(file).second) return;
        if (hooks_.log) hooks_.log("picture \"" + file + "\" " + problem + "; drawing a placeholder");
    }

    // Destroys every picture whose file is not in `keep`; it is made again if drawn later.
    void releasePicturesExcept(const std::unordered_set<std::string>& keep) {
        for (auto it = pictures_.begin(); it != pictures_.end();) {
            if (keep.count(it->first)) {
                ++it;
                continue;
            }
            if (it->second.handle != placeholder_.handle) release(it->second);
            it = pictures_.erase(it);
        }
    }

    // Destroys every texture; each is made again when next drawn.
    void destroyAll() {
        for (auto& [file, texture] : pictures_) {
            if (texture.handle != placeholder_.handle) release(texture);
        }
        for (auto& [key, cached] : texts_) release(cached.texture);
        release(placeholder_);
        forgetAll();
    }

    // The textures died with their context: forgets them without destroying any.
    void forgetAll() {
        pictures_.clear();
        texts_.clear();
        recentTexts_.clear();
        placeholder_ = {};
        liveBytes_ = 0;
    }

    std::size_t pictureCount() const { return pictures_.size(); }
    std::size_t textCount() const { return texts_.size(); }
    // Bytes of the textures alive now, and the most alive at once since the start.
    std::size_t liveBytes() const { return liveBytes_; }
    std::size_t peakBytes() const { return peakBytes_; }

private:
    using TextKey = std::tuple<std::string, std::string, int, std::uint32_t, float>;  // ..., colour, scale
    struct CachedText {
        Texture texture;
        typename std::list<TextKey>::iterator recent;
    };

    const Texture& placeholder() {
        if (placeholder_.handle != Handle{}) return placeholder_;
        const std::vector<std::uint8_t> pixels = placeholderPixels();
        placeholder_ = {hooks_.makePixels(kPlaceholderSize, kPlaceholderSize, pixels.data()), kPlaceholderSize,
                        kPlaceholderSize, true};
        if (placeholder_.handle != Handle{}) count(placeholder_, +1);
        return placeholder_;
    }

    void count(const Texture& texture, int sign) {
        const std::size_t bytes =
            static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height) * kTextureBytesPerPixel;
        liveBytes_ = sign > 0 ? liveBytes_ + bytes : liveBytes_ - std::min(liveBytes_, bytes);
        peakBytes_ = std::max(peakBytes_, liveBytes_);
    }

    void release(const Texture& texture) {
        if (texture.handle == Handle{}) return;
        hooks_.destroy(texture.handle);
        count(texture, -1);
    }

    Hooks hooks_;
    std::unordered_map<std::string, Texture> pictures_;
    std::set<std::string> reportedPictures_;  // logged once, even across releases
    std::map<TextKey, CachedText> texts_;
    std::list<TextKey> recentTexts_;  // most recently drawn first
    Texture placeholder_;
    Texture empty_;
    std::size_t liveBytes_ = 0;
    std::size_t peakBytes_ = 0;
};

}  // namespace engine
