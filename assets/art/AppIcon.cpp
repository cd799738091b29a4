#include "AppIcon.h"

#include "Svg.h"

namespace art {

namespace {

constexpr double kUnits = 256;  // the icon's own square
constexpr double kLensX = 104, kLensY = 104, kLensR = 64;

// Strokes of the toolkit end and join round.
Style roundStroke(const std::string& colour, double width, double opacity = 1) {
    Style s;
    s.stroke = colour;
    s.strokeWidth = width;
    s.opacity = opacity;
    return s;
}

// The print seen through the lens: loops round a core, each open at its lower right where
// the ridges run off, the core a little low as in a real whorl. `bold` draws two ridges
// where the full icon draws six.
std::string fingerprint(bool bold) {
    const int ridges = bold ? 2 : 6;
    const double step = bold ? 24 : 10.5, width = bold ? 15 : 5.5;
    std::string d;
    for (int k = 1; k <= ridges; ++k) {
        const double r = step * k;
        const double cx = kLensX - 2, cy = kLensY + 8 - k * 1.5;
        // From the lower right round the top to the lower left and on to the bottom.
        PathData ridge;
        ridge.move(cx + r * 0.77, cy + r * 0.64).arc(r, r * 1.08, true, false, cx - r * 0.2, cy + r * 1.06);
        d += ridge.str() + " ";
    }
    return path(d, roundStroke(hex("#23305e").hex(), width));
}

// `fullBleed`: the tile fills the whole square and the glass sits inside the circle that every
// launcher's mask keeps (its diameter 80% of the side), for icons that launchers cut to shape.
std::string icon(bool bold, bool fullBleed = false) {
    std::string defs;
    const std::string tile = verticalGradient(defs, palette::royalBlue, palette::night);
    const std::string glass = radialGradient(defs, 0.38, 0.34, 0.8, {{0, hex("#ffffff")}, {0.7, hex("#d8eefc")}, {1, hex("#a9cdea")}});
    const std::string rim = linearGradient(defs, 0, 0, 1, 1, {{0, hex("#ffe69c")}, {0.5, palette::gold}, {1, palette::amber}});
    std::string markup = defs;
    if (fullBleed) markup += rect(0, 0, kUnits, kUnits, Style::filledWith(tile));
    else markup += rect(10, 10, kUnits - 20, kUnits - 20, Style::filledWith(tile).withStroke(palette::ink, 8), 52);
    // The handle first, so that the rim closes over its end.
    std::string glassAndHandle;
    const PathData handle = PathData().move(kLensX + kLensR * 0.7, kLensY + kLensR * 0.7).line(214, 214);
    glassAndHandle += path(handle, roundStroke(palette::ink.hex(), 44));
    glassAndHandle += path(handle, roundStroke(hex("#8a4b25").hex(), 30));
    if (!bold) glassAndHandle += path(PathData().move(170, 160).line(204, 194), roundStroke(hex("#b0703f").hex(), 6));
    glassAndHandle += circle(kLensX, kLensY, kLensR, Style::filledWith(glass));
    glassAndHandle += "<clipPath id=\"lens\">" + circle(kLensX, kLensY, kLensR, Style()) + "</clipPath>" +
                      group(fingerprint(bold), "", "clip-path=\"url(#lens)\"");
    glassAndHandle += circle(kLensX, kLensY, kLensR, roundStroke(palette::ink.hex(), 30));
    glassAndHandle += circle(kLensX, kLensY, kLensR, roundStroke(rim, 18));
    if (!bold)
        glassAndHandle += path(PathData().move(kLensX - 44, kLensY - 12).arc(46, 46, false, true, kLensX - 12, kLensY - 44),
                               roundStroke("#ffffff", 8, 0.8));
    // The glass and handle reach from (25, 25) to (236, 236) with their strokes: centred and
    // scaled so that those corners are on the kept circle (radius 40% of the side).
    if (fullBleed) {
        const double centre = (25 + 236) / 2.0, reach = (236 - 25) / 2.0 * 1.41421356;
        glassAndHandle = group(glassAndHandle, "translate(" + num(kUnits / 2) + " " + num(kUnits / 2) + ") scale(" +
                                                   num(0.4 * kUnits / reach) + ") translate(" + num(-centre) + " " +
                                                   num(-centre) + ")");
    }
    return markup + glassAndHandle;
}

}  // namespace

const std::vector<int>& appIconSizes() {
    static const std::vector<int> sizes = {16, 32, 48, 64, 128, 192, 256, 512};
    return sizes;
}

std::string appIcon(int pixels) {
    const bool bold = pixels <= 32;
    return document(pixels, pixels, group(icon(bold), "scale(" + num(pixels / kUnits) + ")"));
}

std::string maskableAppIcon(int pixels) {
    return document(pixels, pixels, group(icon(false, true), "scale(" + num(pixels / kUnits) + ")"));
}

std::string scalableAppIcon() { return document(static_cast<int>(kUnits), static_cast<int>(kUnits), icon(false)); }

}  // namespace art
