#pragma once

// One frame's drawing as data: what every backend submits, built by the core
// (buildDrawList) so that no backend walks the scene or knows a node kind.
//
// Conventions, the same for every backend:
// - Positions are in surface pixels, origin at the top-left corner, y down. The frame is
//   drawn over black.
// - Texture coordinates run 0..1, (0, 0) at the top-left corner of the picture or text.
// - A quad's colour is four bytes with straight (not premultiplied) alpha; it multiplies the
//   texture's colour, or is the colour itself for an untextured quad.
// - Batches are drawn in order; each covers consecutive quads and names one texture and one
//   blend mode.
//
// Building is allocation-free once the list has seen a frame as large as the current one:
// clearing keeps every buffer, and texture keys reuse their strings' storage.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

// Which texture a batch draws with, by what a backend needs to make it. Equal keys mean the
// same texture, so a backend can map a key to a handle of its own.
struct TextureKey {
    enum class Kind { Picture, Text };

    Kind kind = Kind::Picture;
    std::string file;  // Picture: the asset file name
    // Text: one line in `font` at `fontSize` points (pixels at scale 1), in `color`.
    std::string text;
    std::string font;
    float fontSize = 0.0f;
    Color3 color;

    bool operator==(const TextureKey& o) const {
        return kind == o.kind && file == o.file && text == o.text && font == o.font && fontSize == o.fontSize &&
               color == o.color;
    }
};

enum class BlendMode {
    Alpha,     // colour * alpha + destination * (1 - alpha)
    Additive,  // colour * alpha + destination
    // Colour replaces destination: for pictures without transparent pixels drawn at full
    // opacity, where blending is wasted work.
    Opaque,
};

struct QuadColor {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr bool operator==(QuadColor o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

// A parallelogram with a texture over it. Corners are in texture order: the texture's
// top-left, top-right, bottom-right, bottom-left, wherever the node's transform puts them on
// the surface. The quad is upright when its edges run along the surface's axes.
struct Quad {
    Vec2 position[4];  // surface pixels, y down
    Vec2 uv[4];        // texture coordinates
    QuadColor color;

    bool operator==(const Quad& o) const {
        for (int i = 0; i < 4; ++i) {
            if (!(position[i] == o.position[i]) || !(uv[i] == o.uv[i])) return false;
        }
        return color == o.color;
    }
};

struct DrawBatch {
    static constexpr int kUntextured = -1;

    int texture = kUntextured;  // index into the list's textures, or kUntextured
    BlendMode blend = BlendMode::Alpha;
    std::size_t firstQuad = 0;
    std::size_t quadCount = 0;

    bool operator==(const DrawBatch& o) const {
        return texture == o.texture && blend == o.blend && firstQuad == o.firstQuad && quadCount == o.quadCount;
    }
};

class DrawList {
public:
    // Empties the list for a frame of `surface` pixels, keeping its storage.
    void clear(Size surface);

    // Appends a quad; it joins the last batch when texture and blend mode match.
    void addPicture(const std::string& file, BlendMode blend, const Quad& quad);
    void addText(const std::string& text, const std::string& font, float fontSize, Color3 color, BlendMode blend,
                 const Quad& quad);
    void addUntextured(BlendMode blend, const Quad& quad);

    Size surface() const { return surface_; }
    const std::vector<Quad>& quads() const { return quads_; }
    const std::vector<DrawBatch>& batches() const { return batches_; }
    // The distinct textures this frame's batches use, in order of first use.
    std::size_t textureCount() const { return textureCount_; }
    const TextureKey& texture(std::size_t index) const { return textures_[index]; }

    // Whether drawing `other` would put the same pixels on the surface as this list: the same
    // surface, batches, quads and textures.
    bool drawsTheSameAs(const DrawList& other) const;

private:
    // The index of the texture with `hash` that `matches`, added by `fill` when it is new.
    template <class Matches, class Fill>
    int textureIndex(std::size_t hash, Matches matches, Fill fill);
    void add(int texture, BlendMode blend, const Quad& quad);

    Size surface_;
    std::vector<Quad> quads_;
    std::vector<DrawBatch> batches_;
    // Slots beyond textureCount_ are kept from earlier frames for their strings' storage.
    std::vector<TextureKey> textures_;
    std::vector<std::size_t> textureHashes_;
    std::size_t textureCount_ = 0;
};

}  // namespace engine
