/*
 * Turns a line of UTF-8 text into a size or an RGBA image with stb_truetype. Measuring and
 * rendering decode the text, take the font's metrics and place the glyph origins through the same
 * helpers, so a non-empty image at scale 1 has exactly the measured size. Rendering then stretches
 * that layout to the scaled box, gathers the glyphs' coverage in one plane and writes it as the
 * alpha of a single colour. A font has to be loaded first; until then text measures zero wide and
 * renders as an empty image.
 */
#include "engine/backends/web/TextRasterizer.h"

#include <algorithm>
#include <cmath>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

namespace engine {

// The info points into the bytes, so they must be in their final place before it is initialised
// and stay unchanged while it is used.
struct TextRasterizer::Font {
    std::string bytes;  // stb_truetype reads the file in place
    stbtt_fontinfo info{};
};

namespace {

struct Metrics {
    float scale = 0.0f;
    int ascent = 0;  // pixels above the baseline
    int height = 0;
};

// Descent is negative below the baseline, so subtracting it adds to the height. With a 2048-unit
// em at 16 pixels the scale is 1/128: ascent 1854 and descent -434 give 14.48 and 17.875, rounded
// up to 15 and 18.
Metrics metricsAt(const stbtt_fontinfo& info, int pixels) {
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    Metrics m;
    m.scale = stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(pixels));
    m.ascent = static_cast<int>(std::ceil(static_cast<float>(ascent) * m.scale));
    m.height = static_cast<int>(std::ceil(static_cast<float>(ascent - descent) * m.scale));
    return m;
}

// Where each glyph's origin sits on the line, in whole pixels, and the line's width.
struct Layout {
    std::vector<int> glyphs;
    std::vector<int> x;
    int width = 0;
};

Layout layOut(const stbtt_fontinfo& info, const std::vector<std::uint32_t>& codePoints, float scale) {
    Layout layout;
    int pen = 0;
    int previous = 0;
    for (std::uint32_t codePoint : codePoints) {
        const int glyph = stbtt_FindGlyphIndex(&info, static_cast<int>(codePoint));
        // Glyph 0 means no glyph yet or a character the font lacks; neither is kerned with what
        // follows.
        if (previous != 0) {
            pen += static_cast<int>(std::lround(stbtt_GetGlyphKernAdvance(&info, previous, glyph) * scale));
        }
        // The bearing is not added to the origin, because the bitmap box used in rendering already
        // includes it.
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&info, glyph, &advance, &bearing);
        layout.glyphs.push_back(glyph);
        layout.x.push_back(pen);
        pen += static_cast<int>(std::lround(static_cast<float>(advance) * scale));
        previous = glyph;
    }
    // Negative kerning or advances could leave the pen left of the start.
    layout.width = std::max(pen, 0);
    return layout;
}

}  // namespace

std::vector<std::uint32_t> decodeUtf8(const std::string& text) {
    constexpr std::uint32_t kReplacement = 0xFFFD;
    std::vector<std::uint32_t> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits tell how many bytes follow; -1 marks a byte that cannot start
        // a character. For C3 A9, one byte follows: C3 keeps its low five bits (3), A9 gives 0x29,
        // and 3 * 64 + 0x29 is U+00E9.
        const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
        std::uint32_t codePoint = extra > 0 ? lead & (0x3Fu >> extra) : lead;
        bool good = extra >= 0 && i + static_cast<std::size_t>(extra) < text.size();
        for (int k = 1; good && k <= extra; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            good = (next & 0xC0) == 0x80;
            codePoint = (codePoint << 6) | (next & 0x3Fu);
        }
        if (good) {
            out.push_back(codePoint);
            i += static_cast<std::size_t>(extra) + 1;
        } else {
            // Only one byte is skipped, so a valid character right after a broken lead is still
            // read. A text ending in E2 82 gives two replacements.
            out.push_back(kReplacement);
            ++i;
        }
    }
    return out;
}

// Defined here and not in the header, because the unique_ptr can delete a Font only where the type
// is complete.
TextRasterizer::TextRasterizer() = default;
TextRasterizer::~TextRasterizer() = default;

bool TextRasterizer::load(std::string fontFile) {
    auto font = std::make_unique<Font>();
    font->bytes = std::move(fontFile);
    const auto* data = reinterpret_cast<const unsigned char*>(font->bytes.data());
    const int offset = stbtt_GetFontOffsetForIndex(data, 0);
    if (font->bytes.size() < 12 || offset < 0 || !stbtt_InitFont(&font->info, data, offset)) return false;
    // Replaced only after success, so a failed load leaves an earlier font in use.
    font_ = std::move(font);
    return true;
}

bool TextRasterizer::isLoaded() const { return font_ != nullptr; }

Size TextRasterizer::measure(const std::string& text, int pixels) const {
    pixels = std::max(pixels, 1);
    if (!font_) return {0.0f, static_cast<float>(pixels)};
    const Metrics m = metricsAt(font_->info, pixels);
    const Layout layout = layOut(font_->info, decodeUtf8(text), m.scale);
    return {static_cast<float>(layout.width), static_cast<float>(m.height)};
}

TextRasterizer::Image TextRasterizer::render(const std::string& text, int pixels, Color3 color, float scale) const {
    pixels = std::max(pixels, 1);
    Image image;
    // Written as a negation so that a NaN scale is refused too.
    if (!font_ || text.empty() || !(scale > 0.0f)) return image;
    const Metrics m = metricsAt(font_->info, pixels);
    const Layout layout = layOut(font_->info, decodeUtf8(text), m.scale);
    // Both are divisors below.
    if (layout.width == 0 || m.height == 0) return image;
    // The line's box in whole pixels at `scale`; the glyphs take the box's own scale on each
    // axis, so that the image covers exactly the box the line has at 1.
    image.width = std::max(1, static_cast<int>(std::lround(static_cast<float>(layout.width) * scale)));
    image.height = std::max(1, static_cast<int>(std::lround(static_cast<float>(m.height) * scale)));
    // A line of 101 by 19 at scale 1.5 becomes 152 by 29, so across is about 1.505 and down about
    // 1.526.
    const float across = static_cast<float>(image.width) / static_cast<float>(layout.width);
    const float down = static_cast<float>(image.height) / static_cast<float>(m.height);
    const float glyphX = m.scale * across, glyphY = m.scale * down;
    // The baseline and each origin where they fall at this scale, split into whole pixels and
    // the fraction the glyph is rendered shifted by (none at 1).
    const float baseline = static_cast<float>(m.ascent) * down;
    const int baselineRow = static_cast<int>(std::floor(baseline));
    const float shiftY = baseline - static_cast<float>(baselineRow);
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(image.width) * image.height, 0);
    for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
        const float origin = static_cast<float>(layout.x[i]) * across;
        const int originColumn = static_cast<int>(std::floor(origin));
        const float shiftX = origin - static_cast<float>(originColumn);
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetGlyphBitmapBoxSubpixel(&font_->info, layout.glyphs[i], glyphX, glyphY, shiftX, shiftY, &x0, &y0, &x1, &y1);
        const int w = x1 - x0;
        const int h = y1 - y0;
        // A space has no bitmap; its advance is already in the next glyph's origin.
        if (w <= 0 || h <= 0) continue;
        std::vector<std::uint8_t> glyph(static_cast<std::size_t>(w) * h);
        stbtt_MakeGlyphBitmapSubpixel(&font_->info, glyph.data(), w, h, w, glyphX, glyphY, shiftX, shiftY, layout.glyphs[i]);
        // Glyphs that reach past the line's box (a descender, a bearing into the neighbour)
        // are clipped to it, as the desktop's text is; overlaps keep the stronger coverage.
        for (int row = 0; row < h; ++row) {
            // y0 counts down from the baseline and is negative above it: baseline row 15 and y0
            // -11 put the glyph's first row at 4.
            const int y = baselineRow + y0 + row;
            if (y < 0 || y >= image.height) continue;
            for (int column = 0; column < w; ++column) {
                const int x = originColumn + x0 + column;
                if (x < 0 || x >= image.width) continue;
                std::uint8_t& target = coverage[static_cast<std::size_t>(y) * image.width + x];
                target = std::max(target, glyph[static_cast<std::size_t>(row) * w + column]);
            }
        }
    }
    image.rgba.resize(coverage.size() * 4);
    for (std::size_t i = 0; i < coverage.size(); ++i) {
        // Pixels without coverage get the colour as well, so smooth sampling at a glyph's edge
        // does not blend in black.
        image.rgba[i * 4 + 0] = color.r;
        image.rgba[i * 4 + 1] = color.g;
        image.rgba[i * 4 + 2] = color.b;
        image.rgba[i * 4 + 3] = coverage[i];
    }
    return image;
}

}  // namespace engine
