#pragma once

// Text into pixels with stb_truetype, measured the way the desktop's FreeType text is: a font
// size in points is the em in pixels, the height is the font's ascent less its descent (from
// its horizontal header) rounded up, the baseline sits at the ascent rounded up, and each glyph advances by its
// advance width (plus pair kerning) rounded to whole pixels. So a label has the same size in
// the browser as on the desktop, and the game lays screens out alike.
//
// A line can also be rendered at a scale (a screen that shows a surface pixel as several of
// its own): the same line, each glyph at its place and the box the same, in `scale` times as
// many pixels each way, so that it stays sharp where it is shown enlarged.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

class TextRasterizer {
public:
    // Straight-alpha RGBA rows, top row first; empty when there is nothing to draw.
    struct Image {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;
    };

    TextRasterizer();
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    // Takes the bytes of a TrueType file; false when they are not one.
    bool load(std::string fontFile);
    bool isLoaded() const;

    // Pixels of one line of UTF-8 `text` at `pixels` (the em, at least 1). An empty text has
    // no width and the font's height.
    Size measure(const std::string& text, int pixels) const;
    // The line in `color`, its coverage as alpha, `measure` large; at `scale`, `measure` times
    // `scale` rounded to whole pixels, the glyphs where they are at 1 times the image's own
    // scale on each axis (at most half a pixel from `scale` over the whole line).
    Image render(const std::string& text, int pixels, Color3 color, float scale = 1.0f) const;

private:
    struct Font;
    std::unique_ptr<Font> font_;
};

// The Unicode code points of UTF-8 `text`; a malformed byte stands for U+FFFD.
std::vector<std::uint32_t> decodeUtf8(const std::string& text);

}  // namespace engine
