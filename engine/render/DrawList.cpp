/*
 * Collects what a frame draws as quads in drawing order, cut into batches of neighbouring quads
 * that share a texture and a blend mode. Each add call turns its picture or text into an index in
 * a table of distinct textures, then appends the quad through add(). Batches refer to textures and
 * quads by index, so the vectors may grow freely. clear() starts the next list and keeps the
 * texture table's entries for reuse; only the first textureCount_ of them count.
 */
#include "engine/render/DrawList.h"

#include <cstring>
#include <functional>

namespace engine {

namespace {

// The result depends on the order of the calls, so swapping a text and its font gives a different
// hash in general.
std::size_t combine(std::size_t seed, std::size_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

std::size_t pictureHash(const std::string& file) { return combine(1, std::hash<std::string>{}(file)); }

// The starting value 2, against 1 for pictures, sets a text apart from a picture file of the same
// name. The colour is packed into one number: 255, 128, 0 becomes 0xFF8000.
std::size_t textHash(const std::string& text, const std::string& font, float fontSize, Color3 color) {
    std::uint32_t sizeBits = 0;
    std::memcpy(&sizeBits, &fontSize, sizeof sizeBits);
    std::size_t hash = combine(2, std::hash<std::string>{}(text));
    hash = combine(hash, std::hash<std::string>{}(font));
    hash = combine(hash, sizeBits);
    return combine(hash, (std::size_t{color.r} << 16) | (std::size_t{color.g} << 8) | color.b);
}

bool isPicture(const TextureKey& key, const std::string& file) {
    return key.kind == TextureKey::Kind::Picture && key.file == file;
}

bool isText(const TextureKey& key, const std::string& text, const std::string& font, float fontSize, Color3 color) {
    return key.kind == TextureKey::Kind::Text && key.fontSize == fontSize && key.color == color && key.text == text &&
           key.font == font;
}

}  // namespace

bool DrawList::drawsTheSameAs(const DrawList& other) const {
    if (!(surface_ == other.surface_) || quads_ != other.quads_ || batches_ != other.batches_ ||
        textureCount_ != other.textureCount_) {
        return false;
    }
    // Stops at textureCount_ because entries past it are left over from earlier lists.
    for (std::size_t i = 0; i < textureCount_; ++i) {
        if (!(textures_[i] == other.textures_[i])) return false;
    }
    return true;
}

void DrawList::clear(Size surface) {
    surface_ = surface;
    quads_.clear();
    batches_.clear();
    textureCount_ = 0;
}

// Finds the key's index or adds it. The hash spares most string comparisons, but `matches` still
// decides, as different keys can share a hash. A new key takes the slot at textureCount_, and the
// vectors grow only when no old slot is left: after a list of three textures and a clear(), the
// next three reuse slots 0 to 2. `fill` must therefore set every field of the key.
template <class Matches, class Fill>
int DrawList::textureIndex(std::size_t hash, Matches matches, Fill fill) {
    for (std::size_t i = 0; i < textureCount_; ++i) {
        if (textureHashes_[i] == hash && matches(textures_[i])) return static_cast<int>(i);
    }
    if (textureCount_ == textures_.size()) {
        textures_.emplace_back();
        textureHashes_.push_back(0);
    }
    fill(textures_[textureCount_]);
    textureHashes_[textureCount_] = hash;
    return static_cast<int>(textureCount_++);
}

void DrawList::addPicture(const std::string& file, BlendMode blend, const Quad& quad) {
    // A run of the same picture, such as the particles of one effect, is recognised from the last
    // batch without hashing the name. The kUntextured test has to precede the lookup, as that
    // value is no index into textures_.
    if (!batches_.empty()) {
        const DrawBatch& last = batches_.back();
        if (last.blend == blend && last.texture != DrawBatch::kUntextured &&
            isPicture(textures_[static_cast<std::size_t>(last.texture)], file)) {
            add(last.texture, blend, quad);
            return;
        }
    }
    const int texture = textureIndex(
        pictureHash(file), [&](const TextureKey& key) { return isPicture(key, file); },
        [&](TextureKey& key) {
            key.kind = TextureKey::Kind::Picture;
            key.file = file;
            key.text.clear();
            key.font.clear();
            key.fontSize = 0.0f;
            key.color = {};
        });
    add(texture, blend, quad);
}

void DrawList::addText(const std::string& text, const std::string& font, float fontSize, Color3 color,
                       BlendMode blend, const Quad& quad) {
    if (!batches_.empty()) {
        const DrawBatch& last = batches_.back();
        if (last.blend == blend && last.texture != DrawBatch::kUntextured &&
            isText(textures_[static_cast<std::size_t>(last.texture)], text, font, fontSize, color)) {
            add(last.texture, blend, quad);
            return;
        }
    }
    const int texture = textureIndex(
        textHash(text, font, fontSize, color),
        [&](const TextureKey& key) { return isText(key, text, font, fontSize, color); },
        [&](TextureKey& key) {
            key.kind = TextureKey::Kind::Text;
            key.file.clear();
            key.text = text;
            key.font = font;
            key.fontSize = fontSize;
            key.color = color;
        });
    add(texture, blend, quad);
}

void DrawList::addUntextured(BlendMode blend, const Quad& quad) { add(DrawBatch::kUntextured, blend, quad); }

// Only the last batch is ever extended, since joining an earlier one would change what is drawn
// over what. Quads with textures A, A, B, A and one blend mode give three batches, starting at
// quads 0, 2 and 3.
void DrawList::add(int texture, BlendMode blend, const Quad& quad) {
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().blend != blend) {
        DrawBatch batch;
        batch.texture = texture;
        batch.blend = blend;
        // Taken before the quad is pushed, so it is the index that quad will get.
        batch.firstQuad = quads_.size();
        batches_.push_back(batch);
    }
    quads_.push_back(quad);
    ++batches_.back().quadCount;
}

}  // namespace engine
