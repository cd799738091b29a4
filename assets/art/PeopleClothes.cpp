// The neck, the shoulders and what a person wears on them, and a necklace.

#include "PeopleFaces.h"

namespace art::people {

namespace {

constexpr double kBottom = 404;  // just past the box, so that no outline shows along its foot

// Build 1 gives shoulders 248 px wide in the 300 px box, and build 1.15 gives 285.2. silhouette()
// repeats the factor 124 and the foot at 404 as literals, so change them together or the cast
// shadow no longer fits the body.
double shoulderHalfWidth(const Person& p) { return 124 * p.build; }

std::string torsoPath(const Person& p, const HeadFrame& f) {
    // The outline climbs the left side, rounds the shoulder, dips across the neck and mirrors
    // itself down the right. The dip's control point at y + 4 between ends at y - 4 brings the
    // curve to exactly shoulderY in the middle. The opening is 12 px wider than the neck on each
    // side.
    const double sw = shoulderHalfWidth(p), y = f.shoulderY, cx = f.cx;
    const double neck = f.neckW + 12;
    return PathData().move(cx - sw, kBottom).line(cx - sw, y + 62).cubic(cx - sw, y + 18, cx - sw + 36, y + 4, cx - neck, y - 4).quad(cx, y + 4, cx + neck, y - 4).cubic(cx + sw - 36, y + 4, cx + sw, y + 18, cx + sw, y + 62).line(cx + sw, kBottom).close().str();
}

// The V of an open jacket or cardigan: its apex below the neck, px.
std::string vee(const HeadFrame& f, double halfWidth, double depth) {
    // The top edge sits 2 px above the ends of the torso's neckline, so no garment colour shows
    // over the shirt. Depth counts from shoulderY, and callers that add lapels give both the same
    // depth so that the two taper to the same level.
    return PathData().move(f.cx - halfWidth, f.shoulderY - 6).line(f.cx, f.shoulderY + depth).line(f.cx + halfWidth, f.shoulderY - 6).close().str();
}

std::string collarPoints(const HeadFrame& f, const Color& shirt) {
    const double y = f.shoulderY, w = f.neckW;
    // The inner tips stop 4 px either side of the middle. A tie drawn afterwards covers that gap
    // with its knot. The right point is darker because light comes from the left.
    return path(PathData().move(f.cx - w - 4, y - 14).line(f.cx - 4, y + 10).line(f.cx - w + 6, y + 18).line(f.cx - w - 12, y + 2).close().str(),
                Style::outlined(shirt, 2.4)) +
           path(PathData().move(f.cx + w + 4, y - 14).line(f.cx + 4, y + 10).line(f.cx + w - 6, y + 18).line(f.cx + w + 12, y + 2).close().str(),
                Style::outlined(shirt.darker(0.06), 2.4));
}

std::string tie(const HeadFrame& f, const Color& accent) {
    const double y = f.shoulderY + 8;
    // The blade starts 2 px above the knot's lower edge and the knot is painted second, which
    // hides the join. The tip falls 104 px below shoulderY, just inside the 110 px V of a suit.
    return path(PathData().move(f.cx - 9, y + 10).line(f.cx - 14, y + 80).line(f.cx, y + 96).line(f.cx + 14, y + 80).line(f.cx + 9, y + 10).close().str(),
                Style::outlined(accent, 2.4)) +
           path(PathData().move(f.cx - 10, y - 2).line(f.cx + 10, y - 2).line(f.cx + 7, y + 12).line(f.cx - 7, y + 12).close().str(),
                Style::outlined(accent.darker(0.12), 2.4)) +
           stroked(PathData().move(f.cx - 12, y + 40).line(f.cx + 12, y + 30).move(f.cx - 13, y + 62).line(f.cx + 13, y + 52).str(),
                   accent.lighter(0.35), 3);
}

std::string bowTie(const HeadFrame& f, const Color& accent) {
    const double y = f.shoulderY + 8, x = f.cx;
    // Both wings end in the same point at the middle, so the square knot has to come last to cover
    // where they touch.
    return polygon({{x - 24, y - 10}, {x, y}, {x - 24, y + 10}}, Style::outlined(accent, 2.4)) +
           polygon({{x + 24, y - 10}, {x, y}, {x + 24, y + 10}}, Style::outlined(accent.darker(0.1), 2.4)) +
           rect(x - 6, y - 6, 12, 12, Style::outlined(accent.darker(0.2), 2.2), 3);
}

std::string lapels(const HeadFrame& f, const Color& jacket, double depth) {
    const double y = f.shoulderY, w = f.neckW;
    std::string out;
    for (int side : {-1, 1}) {
        // The sign mirrors one set of six points about the middle. Only the inner tip and the
        // lower outer corner follow depth: at 110 they lie 110 and 68.2 px below shoulderY, while
        // the notch near the shoulder stays put.
        const double s = side;
        out += polygon({{f.cx + s * (w + 8), y - 10}, {f.cx + s * 4, y + depth}, {f.cx + s * 24, y + depth * 0.62}, {f.cx + s * (w + 26), y + 22},
                        {f.cx + s * (w + 16), y + 10}, {f.cx + s * (w + 28), y - 2}},
                       Style::outlined(side > 0 ? jacket.darker(0.16) : jacket.darker(0.06), 2.4));
    }
    return out;
}

std::string buttonColumn(double x, double y0, double step, int count, const Color& color) {
    std::string out;
    // The first button is centred on y0 itself, so y0 = 50, step = 16 and count = 3 give 50, 66
    // and 82. A count of zero gives an empty string.
    for (int k = 0; k < count; ++k) out += circle(x, y0 + k * step, 4, Style::outlined(color, 1.8));
    return out;
}

std::string roundNeck(const HeadFrame& f, const Color& band, double depth) {
    const double w = f.neckW + 6, y = f.shoulderY;
    // One curve is stroked twice, ink first and the band over it, which leaves (11 - 6.5) / 2 =
    // 2.25 px of ink on each side. Depth places the control point, not the lowest point: the curve
    // bottoms out at y - 4 + depth / 2, so a depth of 26 reaches y + 9.
    return stroked(PathData().move(f.cx - w, y - 8).quad(f.cx, y + depth, f.cx + w, y - 8).str(), palette::ink, 11) +
           stroked(PathData().move(f.cx - w, y - 8).quad(f.cx, y + depth, f.cx + w, y - 8).str(), band, 6.5);
}

std::string necklace(const Person& p, const HeadFrame& f) {
    const double w = f.neckW + 2, y = f.shoulderY;
    if (p.jewellery == Jewellery::Pearls) {
        std::string out;
        // Eleven pearls run from one side of the neck to the other, both ends included. With neckW
        // = 30 they stand 6.4 px apart, less than their 7.2 px width, so each overlaps the one
        // before and the string has no gaps.
        for (int k = 0; k <= 10; ++k) {
            const double t = k / 10.0;
            const double x = f.cx - w + 2 * w * t;
            // A parabola that is 0 at both ends and 30 at t = 0.5, so the middle pearl hangs at y
            // + 24 and the end ones at y - 6.
            const double dip = 4 * t * (1 - t) * 30;
            out += circle(x, y - 6 + dip, 3.6, Style::outlined(hex("#f3efe6"), 1.4));
        }
        return out;
    }
    // The curve's lowest point is y + 21, halfway between its ends at y - 8 and the control point
    // at y + 50. The pendant at y + 22 therefore hangs on it; move one and the other must follow.
    // Studs and hoops draw nothing here.
    if (p.jewellery == Jewellery::Chain)
        return stroked(PathData().move(f.cx - w, y - 8).quad(f.cx, y + 50, f.cx + w, y - 8).str(), palette::ink, 4) +
               stroked(PathData().move(f.cx - w, y - 8).quad(f.cx, y + 50, f.cx + w, y - 8).str(), palette::gold, 2) +
               circle(f.cx, y + 22, 5, Style::outlined(palette::gold, 1.8));
    return "";
}

// What lies on the torso, over its base colour.
std::string outfitDetails(const Person& p, const HeadFrame& f) {
    const Color& c = p.clothes;
    const double y = f.shoulderY, cx = f.cx, sw = shoulderHalfWidth(p);
    // Within a case the order of concatenation is the order of painting: what lies underneath
    // comes first. Pieces may run past the torso, since body() clips the result.
    switch (p.outfit) {
        case Outfit::Suit:
        case Outfit::Tuxedo:
            // The shirt's V goes down first, then collar and neckwear, and the lapels last so that
            // they cover the V's slanting edges. A tuxedo's three studs start at y + 50, clear of
            // the bow tie, which ends at y + 18.
            return path(vee(f, f.neckW + 12, 110), Style::outlined(p.shirt, 2.4)) + collarPoints(f, p.shirt) +
                   (p.outfit == Outfit::Suit ? tie(f, p.accent) : bowTie(f, p.accent)) + lapels(f, c, 110) +
                   (p.outfit == Outfit::Tuxedo ? buttonColumn(cx, y + 50, 16, 3, p.shirt.darker(0.15)) : "");
        case Outfit::Blazer:
            return path(vee(f, f.neckW + 12, 104), Style::outlined(p.shirt, 2.4)) + roundNeck(f, p.shirt.darker(0.08), 26) + lapels(f, c, 104);
        case Outfit::ShirtTie:
            // Here the main garment is the shirt itself, so the collar is tinted from clothes and
            // the shirt colour is not used.
            return collarPoints(f, c.lighter(0.15)) + tie(f, p.accent) +
                   rect(cx + 40, y + 44, 34, 30, Style::outlined(c.darker(0.05), 2.2), 3);  // a breast pocket
        case Outfit::Sweater: {
            std::string stripes;
            // Each stripe overshoots the shoulders by 4 px on both sides so that its ends are cut
            // by the clip and follow the body's edge.
            for (int k = 0; k < 3; ++k) stripes += rect(cx - sw - 4, y + 22 + k * 26, 2 * sw + 8, 10, Style::filled(p.accent));
            return stripes + roundNeck(f, c.darker(0.18), 14);
        }
        case Outfit::Turtleneck:
            // The collar rises to y - 44, which is 4 px above the chin line because frameOf() puts
            // the shoulders 40 px below the chin. It stays inside the neck part of body()'s clip,
            // which begins 20 px above the chin.
            return rect(cx - f.neckW - 6, y - 44, 2 * f.neckW + 12, 54, Style::outlined(c.darker(0.06), 2.6), 12) +
                   stroked(PathData().move(cx - f.neckW - 2, y - 26).quad(cx, y - 18, cx + f.neckW + 2, y - 26).move(cx - f.neckW - 2, y - 10).quad(cx, y - 2, cx + f.neckW + 2, y - 10).str(),
                           c.darker(0.3), 2);
        case Outfit::Cardigan:
            return path(vee(f, f.neckW + 16, 120), Style::outlined(p.shirt, 2.4)) + roundNeck(f, p.shirt.darker(0.1), 20) +
                   stroked(PathData().move(cx - f.neckW - 16, y - 6).line(cx - 3, y + 120).move(cx + f.neckW + 16, y - 6).line(cx + 3, y + 120).str(),
                           c.darker(0.2), 7) +
                   buttonColumn(cx - 16, y + 70, 22, 2, p.accent);
        case Outfit::ChefJacket:
            return rect(cx - f.neckW - 4, y - 26, 2 * f.neckW + 8, 30, Style::outlined(c.darker(0.05), 2.4), 6) +
                   polygon({{cx - f.neckW - 2, y - 12}, {cx + f.neckW + 2, y - 12}, {cx, y + 22}}, Style::outlined(p.accent, 2.2)) +
                   buttonColumn(cx - 28, y + 30, 24, 3, c.darker(0.2)) + buttonColumn(cx + 28, y + 30, 24, 3, c.darker(0.2)) +
                   stroked(PathData().move(cx + 40, y + 10).line(cx - 6, y + 104).str(), c.darker(0.14), 3);
        case Outfit::Overalls:
            // The torso beneath is already the shirt's colour, so clothes paints only bib, pocket
            // and straps. The straps run 6 px into the bib and follow it, and the buttons come
            // last, centred on the strap ends.
            return roundNeck(f, p.shirt.darker(0.12), 18) + rect(cx - 62, y + 52, 124, 80, Style::outlined(c, 2.6), 6) +
                   rect(cx - 28, y + 64, 56, 26, Style::outlined(c.darker(0.08), 2.2), 4) +
                   polygon({{cx - 80, y - 2}, {cx - 62, y - 6}, {cx - 44, y + 58}, {cx - 62, y + 58}}, Style::outlined(c, 2.4)) +
                   polygon({{cx + 80, y - 2}, {cx + 62, y - 6}, {cx + 44, y + 58}, {cx + 62, y + 58}}, Style::outlined(c.darker(0.1), 2.4)) +
                   circle(cx - 53, y + 56, 5, Style::outlined(p.accent, 1.8)) + circle(cx + 53, y + 56, 5, Style::outlined(p.accent, 1.8));
        case Outfit::Hoodie:
            // Ink at 20 px under cloth at 14 px leaves a 3 px edge, equal to kOutline. The cords
            // end at y + 74, where the small circles at y + 76 cap them.
            return stroked(PathData().move(cx - f.neckW - 22, y - 4).quad(cx, y + 44, cx + f.neckW + 22, y - 4).str(), palette::ink, 20) +
                   stroked(PathData().move(cx - f.neckW - 22, y - 4).quad(cx, y + 44, cx + f.neckW + 22, y - 4).str(), c.darker(0.14), 14) +
                   stroked(PathData().move(cx - 14, y + 22).lineBy(-4, 52).move(cx + 14, y + 22).lineBy(4, 52), p.accent, 3.2) +
                   circle(cx - 18, y + 76, 3.4, Style::outlined(p.accent, 1.4)) + circle(cx + 18, y + 76, 3.4, Style::outlined(p.accent, 1.4));
        case Outfit::Uniform:
            // The tie is a dark tone of the uniform because accent goes to the badge. The shoulder
            // straps are placed from the shoulder width, so they move outwards with a broader
            // build; the badge and name plate keep their distance from the middle.
            return collarPoints(f, p.shirt) + tie(f, c.darker(0.35)) + rect(cx - sw + 8, y + 8, 54, 14, Style::outlined(c.darker(0.15), 2.2), 4) +
                   rect(cx + sw - 62, y + 8, 54, 14, Style::outlined(c.darker(0.2), 2.2), 4) +
                   path(PathData().move(cx - 64, y + 48).lineBy(14, -6).lineBy(14, 6).lineBy(-2, 18).lineBy(-12, 8).lineBy(-12, -8).close(), Style::outlined(p.accent, 2.2)) +
                   rect(cx + 34, y + 50, 40, 12, Style::outlined(c.darker(0.1), 2), 2);
        case Outfit::Polo:
            return polygon({{cx - f.neckW - 10, y - 12}, {cx - 2, y + 4}, {cx - 14, y + 24}, {cx - f.neckW - 18, y + 8}}, Style::outlined(c.lighter(0.12), 2.4)) +
                   polygon({{cx + f.neckW + 10, y - 12}, {cx + 2, y + 4}, {cx + 14, y + 24}, {cx + f.neckW + 18, y + 8}}, Style::outlined(c.darker(0.04), 2.4)) +
                   rect(cx - 7, y + 4, 14, 44, Style::outlined(c.darker(0.06), 2), 3) + buttonColumn(cx, y + 16, 18, 2, p.accent);
        case Outfit::LeatherJacket:
            return path(vee(f, f.neckW + 10, 90), Style::outlined(p.shirt, 2.4)) + roundNeck(f, p.shirt.darker(0.12), 14) + lapels(f, c, 90) +
                   stroked(PathData().move(cx + 18, y + 62).line(cx + 10, kBottom).str(), c.lighter(0.35), 3) +
                   stroked(PathData().move(cx - sw + 30, y + 30).quadBy(20, -6, 40, 0), c.lighter(0.25), 3);
        case Outfit::WorkJacket:
            return collarPoints(f, c.lighter(0.12)) + stroked(PathData().move(cx, y + 8).line(cx, kBottom).str(), c.darker(0.3), 3) +
                   rect(cx - sw + 8, y + 70, 2 * sw - 16, 14, Style::outlined(p.accent, 2)) +
                   rect(cx - 70, y + 34, 44, 30, Style::outlined(c.darker(0.06), 2.2), 3) + rect(cx + 26, y + 34, 44, 30, Style::outlined(c.darker(0.1), 2.2), 3);
    }
    return "";
}

}  // namespace

std::string body(const Person& p, const HeadFrame& f, const std::string& id) {
    std::string out;
    // The neck, its top tucked under the jaw, shaded where the head overhangs it.
    out += rect(f.cx - f.neckW, f.chin - 40, 2 * f.neckW, f.shoulderY - f.chin + 50, Style::outlined(p.skin));
    // The shade stops 1.5 px short of the neck's right edge to leave the outline there visible.
    out += rect(f.cx + f.neckW * 0.35, f.chin - 38, f.neckW * 0.65 - 1.5, f.shoulderY - f.chin + 46, Style::filled(p.skin.darker(0.1)));
    out += ellipse(f.cx, f.chin + 2, f.neckW + 2, 14, Style::filled(p.skin.darker(0.2)));
    const bool openNeck = p.outfit == Outfit::Blazer || p.outfit == Outfit::Cardigan || p.outfit == Outfit::LeatherJacket;
    const std::string torso = torsoPath(p, f);
    // The clip path's name and the reference to it below are built from this one string. The id
    // must differ between people in one document, or one person's clothes could be cut to
    // another's torso.
    const std::string clip = id + "-torso";
    const Color base = p.outfit == Outfit::Overalls ? p.shirt : p.clothes;  // bib overalls lie over a T-shirt
    // The clip takes in the neck too, where collars, hoods and turtlenecks rise above the shoulders.
    out += "<clipPath id=\"" + clip + "\"><path d=\"" + torso + "\"/>" +
           rect(f.cx - f.neckW - 34, f.chin - 20, 2 * f.neckW + 68, f.shoulderY - f.chin + 30, Style()) + "</clipPath>";
    out += path(torso, Style::filled(base));
    // The shaded side starts halfway to the right shoulder and is deliberately oversized, leaving
    // the clip to trim it. It goes into the group before the details, so it darkens only the base
    // colour.
    std::string shade = rect(f.cx + shoulderHalfWidth(p) * 0.5, f.shoulderY + 2, 200, 200, Style::filled(base.darker(0.14)));
    shade += outfitDetails(p, f);
    // A necklace is drawn only with outfits that leave room for it: pearls given to someone in a
    // turtleneck or a suit do not appear.
    if (openNeck || p.outfit == Outfit::Sweater || p.outfit == Outfit::Overalls) shade += necklace(p, f);
    // The chin's faint shadow follows the clothes and the necklace so that it falls on both.
    shade += ellipse(f.cx, f.shoulderY - 6, f.neckW + 8, 10, Style::filled(palette::ink).withOpacity(0.12));
    out += group(shade, "", "clip-path=\"url(#" + clip + ")\"");
    // The outline is stroked last, outside the clipped group. Stroked earlier, its inner half
    // would be covered by details that reach the torso's edge.
    out += path(torso, Style().withStroke(palette::ink, kOutline));
    return out;
}

}  // namespace art::people
