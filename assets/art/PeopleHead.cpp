// The head: ears and earrings, the face with its shading, eyes, brows, nose, mouth, the
// lines of age, facial hair; and glasses, which sit on it.

#include <cmath>

#include "PeopleFaces.h"

namespace art::people {

namespace {

using Point = std::pair<double, double>;

// Without lipstick the lips are a deeper shade of the skin, so they suit any skin colour without a
// value of their own.
Color lipTone(const Person& p) { return p.lipstick ? p.lips : p.skin.darker(0.28).lighter(0.05); }
// Shared by the nose, the fine lines round the eyes and the lines of age, which keeps them softer
// than the ink used for outlines.
Color lineTone(const Person& p) { return p.skin.darker(0.42); }

// Earrings are part of this string, so they share the ears' layer: head puts both below the face,
// whose fill then covers whatever reaches inside its outline.
std::string ears(const Person& p, const HeadFrame& f) {
    std::string out;
    for (int side : {-1, 1}) {
        // The centre lies 3 px inside the head's edge, so an ear 11 px in half width sticks out by
        // about 8 px and leaves no gap to the face.
        const double x = f.cx + side * (f.halfWidthAt(f.earY) - 3);
        // The right ear is darker, in keeping with the shaded right side of the face.
        out += ellipse(x, f.earY, 11, 19, Style::outlined(side > 0 ? p.skin.darker(0.08) : p.skin));
        out += stroked(PathData().move(x + side * 4, f.earY - 10).quad(x + side * 8, f.earY, x + side * 2, f.earY + 9).str(),
                       p.skin.darker(0.3), 2.2);
        const double lobeY = f.earY + 16;
        if (p.jewellery == Jewellery::Hoops) {
            Style hoop;
            hoop.stroke = palette::gold.hex();
            hoop.strokeWidth = 3;
            // Drawn twice on the same circle: ink 5.2 px wide, then gold 3 px wide, which leaves a
            // 1.1 px dark rim along both edges of the ring.
            out += circle(x + side * 2, lobeY + 9, 9, Style().withStroke(palette::ink, 5.2)) + circle(x + side * 2, lobeY + 9, 9, hoop);
        } else if (p.jewellery == Jewellery::Studs || p.jewellery == Jewellery::Pearls) {
            const Color bead = p.jewellery == Jewellery::Pearls ? hex("#f3efe6") : palette::gold;
            out += circle(x + side * 1, lobeY, 4, Style::outlined(bead, 1.6));
        }
    }
    return out;
}

// Eye whites' half width, and their heights above and below the eye line, px.
struct EyeSize {
    double w, up, down;
};

// Almond leaves the switch and takes the values at the end, which also serve for a value outside
// the enum.
EyeSize eyeSize(EyeShape shape) {
    switch (shape) {
        case EyeShape::Round: return {11.5, 9.5, 8.5};
        case EyeShape::Hooded: return {12.5, 6.5, 6};
        case EyeShape::Narrow: return {13, 5, 4};
        case EyeShape::Almond: break;
    }
    return {13, 8, 6};
}

// The id goes into the names of the clip paths, so it must be unique among the people in one
// drawing; otherwise one person's eyes could be cut to the shape of another's.
std::string eyes(const Person& p, const HeadFrame& f, const std::string& id) {
    const EyeSize e = eyeSize(p.eyes);
    std::string out;
    for (int side : {-1, 1}) {
        const double x = f.cx + side * f.eyeGap, y = f.eyeY;
        // The outer corner sits a touch higher than the inner one.
        const double outer = x + side * e.w, inner = x - side * e.w;
        // The 1.3 and 1.35 make up for a cubic curve reaching about three quarters of the way to
        // its control points: an `up` of 8 puts the top of the eye about 8.1 px above the line.
        // The side factor mirrors the inner and outer ends.
        const std::string white = PathData().move(inner, y).cubic(inner + side * 4, y - e.up * 1.3, outer - side * 5, y - e.up * 1.35, outer, y - 1.5).cubic(outer - side * 5, y + e.down * 1.3, inner + side * 4, y + e.down * 1.25, inner, y).close().str();
        const std::string clip = id + (side < 0 ? "-eyeL" : "-eyeR");
        out += "<clipPath id=\"" + clip + "\"><path d=\"" + white + "\"/></clipPath>";
        out += path(white, Style::filled(hex("#fbf8f2")));
        // The iris, its rim, the pupil and the highlight are stacked in that order. The highlight
        // is at the upper left in both eyes and is not mirrored, so the light seems to come from
        // one side.
        std::string iris = circle(x + 0.5, y + 0.5, 6.4, Style::filled(p.iris)) + circle(x + 0.5, y + 0.5, 6.4, Style().withStroke(p.iris.darker(0.45), 1.4)) +
                           circle(x + 0.5, y + 0.5, 3, Style::filled(palette::ink)) + circle(x - 1.8, y - 2.2, 1.7, Style::filled(hex("#ffffff")));
        // Comes after the iris so that it covers it, and is inside the clip so that it can't spill
        // onto the face. With an `up` of 6.5 it spans from 9.1 to 3.25 px above the eye line.
        if (p.eyes == EyeShape::Hooded)  // the heavy lid shades the top of the eye
            iris += rect(x - 16, y - e.up * 1.4, 32, e.up * 0.9, Style::filled(p.skin.darker(0.12)));
        // The clip cuts the iris at the lids; in a narrow eye its 12.8 px are taller than the
        // opening. The lid lines are drawn after the group and stay uncut.
        out += group(iris, "", "clip-path=\"url(#" + clip + ")\"");
        // The upper lid line, heavier than the lower.
        out += stroked(PathData().move(inner - side * 1, y + 0.5).cubic(inner + side * 4, y - e.up * 1.3, outer - side * 5, y - e.up * 1.35, outer + side * 2, y - 2.5).str(),
                       palette::ink, 2.8);
        out += stroked(PathData().move(inner + side * 3, y + e.down).quad(x, y + e.down * 1.45, outer - side * 2, y + e.down * 0.6).str(),
                       lineTone(p), 1.4, 0.7);
        if (p.eyes == EyeShape::Hooded)
            out += stroked(PathData().move(inner + side * 2, y - e.up - 1).quad(x, y - e.up * 1.9, outer + side, y - e.up * 0.7).str(),
                           lineTone(p), 1.6, 0.8);
        // Ages below 2 get no lines here. The three short strokes fan out from 4 px apart near the
        // eye to 6.5 px.
        if (p.age >= 2) {  // crow's feet and the soft bags below
            for (int k = -1; k <= 1; ++k)
                out += stroked(PathData().move(outer + side * 5, y + k * 4).line(outer + side * 11, y + k * 6.5).str(), lineTone(p), 1.4, 0.6);
            out += stroked(PathData().move(inner + side * 4, y + e.down + 5).quad(x, y + e.down + 9, outer - side * 3, y + e.down + 4).str(),
                           lineTone(p), 1.4, 0.55);
        }
    }
    return out;
}

Color browTone(const Person& p) {
    const Color& h = p.hairColor;
    // The sum of 480 is a mean of 160 per channel, so light blond counts as pale too: 230, 200 and
    // 120 add up to 550.
    const bool pale = h.r + h.g + h.b > 480;  // grey and white hair: brows a shade darker, still pale
    return pale ? h.darker(0.3) : h.darker(0.2);
}

// Brows are strokes along a single line, so their thickness comes from the stroke's weight alone
// and the switch picks just the curve.
std::string brows(const Person& p, const HeadFrame& f) {
    std::string out;
    for (int side : {-1, 1}) {
        const double x = f.cx + side * f.eyeGap, y = f.browY;
        // The brow reaches 13 px towards the nose and 15 px outwards from the eye's centre, so it
        // goes slightly past the outer corner.
        const double inner = x - side * 13, outer = x + side * 15;
        std::string d;
        switch (p.brows) {
            case BrowShape::Straight:
                d = PathData().move(inner, y + 1).line(outer, y - 1.5).str();
                break;
            case BrowShape::Arched:
                // The curve passes halfway to its control point, so the arch rises about 4 px
                // above browY, against about 3 px for the soft brow below.
                d = PathData().move(inner, y + 2).quad(x + side * 6, y - 9, outer, y + 1).str();
                break;
            case BrowShape::Soft:
            case BrowShape::Bushy:
                d = PathData().move(inner, y + 1).quad(x, y - 6, outer, y).str();
                break;
        }
        // A bushy brow follows the soft curve at one and a half times the person's own weight.
        const double weight = p.brows == BrowShape::Bushy ? p.browWeight * 1.5 : p.browWeight;
        out += stroked(d, browTone(p), weight);
        if (p.brows == BrowShape::Bushy)  // a few stray hairs give the bulk some texture
            for (int k = 0; k < 3; ++k)
                out += stroked(PathData().move(inner + side * (5 + k * 8), y - 1).lineBy(side * 4, -4), browTone(p).darker(0.2), 1.6);
    }
    return out;
}

std::string nose(const Person& p, const HeadFrame& f) {
    const double x = f.cx, y = f.noseY;
    // `wing` is the half width at the nostrils and `drop` is how far the tip hangs lower, both in
    // px. The switch overrides them where a shape differs.
    double wing = 9, drop = 0;
    switch (p.nose) {
        case NoseShape::Button: wing = 8; break;
        case NoseShape::Straight: wing = 9; drop = 3; break;
        case NoseShape::Broad: wing = 13; break;
        case NoseShape::Pointed: wing = 8; drop = 6; break;
    }
    std::string out;
    // The shaded side of the bridge, towards the right.
    out += path(PathData().move(x + 3, f.eyeY + 6).quad(x + wing * 0.6, y - 14, x + wing, y - 2).line(x + 2, y + 2).close().str(),
                Style::filled(p.skin.darker(0.1)));
    // A button nose goes without the line down the bridge and keeps just the shading.
    if (p.nose != NoseShape::Button)
        out += stroked(PathData().move(x + 4, f.eyeY + 8).quad(x + 6, y - 10, x + 3, y - 4 + drop).str(), lineTone(p), 2, 0.8);
    // One stroke round the left wing, under the tip and round the right wing. The tip lies at y +
    // 4 + drop / 2: 4 px below noseY for a button nose, 7 px for a pointed one.
    out += stroked(PathData().move(x - wing, y - 4).quad(x - wing - 2, y + 3, x - wing * 0.45, y + 2).quad(x, y + 6 + drop, x + wing * 0.45, y + 2).quad(x + wing + 2, y + 3, x + wing, y - 4).str(),
                   lineTone(p), 2.4);
    // The nostrils use the same 0.45 of the wing as the joins in the stroke above, so they rest on
    // its lower edge at any width.
    out += ellipse(x - wing * 0.45, y + 1, 2.4, 1.5, Style::filled(p.skin.darker(0.45)));
    out += ellipse(x + wing * 0.45, y + 1, 2.4, 1.5, Style::filled(p.skin.darker(0.45)));
    out += ellipse(x - 2, y - 3, 3, 2, Style::filled(p.skin.lighter(0.3)).withOpacity(0.7));  // the tip catches the light
    return out;
}

// The mouth, the folds of age, the moustache and the beard's opening take their width from here,
// so a change moves them together. A jaw half width of 40 gives 15.6, or 12.5 for soft and 9.4 for
// pursed.
double mouthHalfWidth(const Person& p, const HeadFrame& f) {
    const double base = f.jawW * 0.34 + 2;
    return p.mouth == MouthShape::Pursed ? base * 0.6 : p.mouth == MouthShape::Soft ? base * 0.8 : base;
}

std::string mouth(const Person& p, const HeadFrame& f) {
    const double x = f.cx, y = f.mouthY, w = mouthHalfWidth(p, f);
    const Color lip = lipTone(p);
    const Color line = p.skin.darker(0.55);
    std::string out;
    switch (p.mouth) {
        case MouthShape::Grin: {
            // In the middle the opening runs from y - 0.5 to y + 7 and the teeth from y + 1.25 to
            // y + 4.5, which leaves a dark gap under them.
            const std::string open = PathData().move(x - w, y - 2).quad(x, y + 1, x + w, y - 2).quad(x, y + 16, x - w, y - 2).close().str();
            out += path(open, Style::outlined(hex("#7a2e33"), 2.4));
            out += path(PathData().move(x - w + 3, y - 0.5).quad(x, y + 3, x + w - 3, y - 0.5).line(x + w - 6, y + 3).quad(x, y + 6, x - w + 6, y + 3).close().str(),
                        Style::filled(hex("#fbf8f2")));
            // The outline is drawn again because the teeth may cover parts of the first one.
            out += stroked(open, line, 2.4);
            if (p.lipstick) out += stroked(PathData().move(x - w + 2, y + 3).quad(x, y + 18, x + w - 2, y + 3).str(), lip, 3.5);
            return out;
        }
        case MouthShape::Smile:
            // The lip shape spans y + 1 to y + 6 in the middle, and the mouth line at y + 3.5 runs
            // through it, so the colour must be laid down first.
            if (p.lipstick)
                out += path(PathData().move(x - w, y - 2).quad(x, y + 14, x + w, y - 2).quad(x, y + 4, x - w, y - 2).close().str(),
                            Style::filled(lip));
            out += stroked(PathData().move(x - w, y - 2).quad(x, y + 9, x + w, y - 2).str(), line, 2.6);
            out += stroked(PathData().move(x - w - 3, y - 4).quad(x - w, y - 2, x - w + 1, y + 1).str(), line, 1.8);
            out += stroked(PathData().move(x + w + 3, y - 4).quad(x + w, y - 2, x + w - 1, y + 1).str(), line, 1.8);
            // Without lipstick a short stroke below the mouth is enough to suggest the lower lip.
            if (!p.lipstick) out += stroked(PathData().move(x - w * 0.45, y + 10).quad(x, y + 13, x + w * 0.45, y + 10).str(), lip, 2.2);
            return out;
        case MouthShape::Pursed:
            // The pursed mouth is coloured with or without lipstick, since lipTone falls back to a
            // shade of the skin.
            out += ellipse(x, y + 1, w, 5.5, Style::outlined(lip, 2));
            out += stroked(PathData().move(x - w + 2, y + 1).line(x + w - 2, y + 1).str(), line, 1.6);
            return out;
        case MouthShape::Soft:
        case MouthShape::Neutral: {
            // Y grows downwards, so -2 raises the corners of a soft mouth by 2 px; a neutral one
            // keeps them on the mouth line.
            const double lift = p.mouth == MouthShape::Soft ? -2 : 0;
            if (p.lipstick) {
                // Two curves along the top meet at y - 3 in the middle and form the notch of the
                // upper lip, and one deeper curve closes the bottom.
                out += path(PathData().move(x - w, y + lift).quad(x - w * 0.5, y - 6, x, y - 3).quad(x + w * 0.5, y - 6, x + w, y + lift).quad(x, y + 11, x - w, y + lift).close().str(),
                            Style::filled(lip));
            }
            out += stroked(PathData().move(x - w, y + lift).quad(x, y + 4, x + w, y + lift).str(), line, 2.6);
            if (!p.lipstick) out += stroked(PathData().move(x - w * 0.5, y + 8).quad(x, y + 11, x + w * 0.5, y + 8).str(), lip, 2.4);
            return out;
        }
    }
    return out;
}

// Age works in steps: 0 adds nothing, 1 adds faint folds beside the nose, and 2 or more makes
// those stronger and adds the forehead lines. The eyes add their own lines from 2 as well.
std::string ageLines(const Person& p, const HeadFrame& f) {
    std::string out;
    if (p.age >= 1) {  // from the nose's wings towards the mouth's corners
        // The folds end 5 px outside the corners of the mouth, so they follow a narrow or a wide
        // one.
        const double w = mouthHalfWidth(p, f);
        for (int side : {-1, 1})
            out += stroked(PathData().move(f.cx + side * 14, f.noseY - 2).quad(f.cx + side * (w + 9), f.noseY + 8, f.cx + side * (w + 5), f.mouthY + 1).str(),
                           lineTone(p), 1.6, p.age >= 2 ? 0.55 : 0.35);
    }
    if (p.age >= 2) {
        const double y = f.top + f.height() * 0.3;
        // The second line is 8 px lower and 4 px shorter at both ends.
        for (int k = 0; k < 2; ++k)
            out += stroked(PathData().move(f.cx - 26 + k * 4, y + k * 8).quad(f.cx, y - 4 + k * 8, f.cx + 26 - k * 4, y + k * 8).str(),
                           lineTone(p), 1.6, 0.5);
    }
    return out;
}

std::string freckles(const Person& p, const HeadFrame& f) {
    if (!p.freckles) return "";
    // A fixed sprinkle across the cheeks and the bridge of the nose.
    static const Point kSpots[] = {{-30, 2}, {-24, 7}, {-36, 9}, {-28, 13}, {-18, 3}, {-8, -2}, {-3, 3}};
    std::string out;
    for (int side : {-1, 1})
        for (const auto& [dx, dy] : kSpots)
            out += circle(f.cx + side * dx, f.noseY - 12 + dy, 1.7, Style::filled(p.skin.darker(0.3)).withOpacity(0.8));
    return out;
}

// A region over the jaw and chin, with its top edge below the cheeks and under the nose.
std::string beardShape(const HeadFrame& f, double below) {
    // The sides start just below the ear's centre, where the hair meets the edge of the face;
    // `below` is how far the shape hangs past the chin.
    const double topY = f.earY + 6;
    const double jawY = f.top + f.height() * 0.8;
    // Goes down the right jaw, round the chin, up the left jaw and back under the nose. The sides
    // stand 3 px outside the jaw, which covers the face's outline for a beard and is cut off by
    // the clip for stubble. With 18 px below, the chin's corners hang 9 px.
    const std::vector<Point> loop = {
        {f.cx + f.halfWidthAt(topY) - 1, topY},
        {f.cx + f.halfWidthAt(jawY) + 3, jawY},
        {f.cx + f.chinW + 8, f.chin + below * 0.5},
        {f.cx, f.chin + below},
        {f.cx - f.chinW - 8, f.chin + below * 0.5},
        {f.cx - f.halfWidthAt(jawY) - 3, jawY},
        {f.cx - f.halfWidthAt(topY) + 1, topY},
        {f.cx - f.cheekW * 0.62, f.noseY + 6},
        {f.cx - 14, f.noseY + 9},
        {f.cx, f.noseY + 7},
        {f.cx + 14, f.noseY + 9},
        {f.cx + f.cheekW * 0.62, f.noseY + 6},
    };
    return smoothClosed(loop);
}

std::string moustache(const Person& p, const HeadFrame& f) {
    // It ends just above the upper lip, so that the mouth still shows below it.
    const double y = f.noseY + 6, m = f.mouthY - 4, w = mouthHalfWidth(p, f) + 6;
    const std::string d = smoothClosed({{f.cx, y + 1}, {f.cx + 10, y - 1}, {f.cx + w, m - 1}, {f.cx + w - 1, m + 5}, {f.cx + 8, m - 1},
                                        {f.cx, m - 2}, {f.cx - 8, m - 1}, {f.cx - w + 1, m + 5}, {f.cx - w, m - 1}, {f.cx - 10, y - 1}});
    return path(d, Style::outlined(p.hairColor, 2.2));
}

// Draws what has to lie beneath the nose and mouth. A moustache is left to moustache(), because it
// goes over the nose, so here it gives an empty string like None.
std::string facialHairUnder(const Person& p, const HeadFrame& f) {
    switch (p.facialHair) {
        case FacialHair::Stubble:
            return path(beardShape(f, 2), Style::filled(p.hairColor.darker(0.1)).withOpacity(0.28));
        case FacialHair::Beard: {
            std::string out = path(beardShape(f, 18), Style::outlined(p.hairColor, 2.6));
            // The strands lean outwards with k, from upright in the middle to 6 px sideways for
            // the outer two.
            for (int k = -2; k <= 2; ++k)  // a few strands for texture
                out += stroked(PathData().move(f.cx + k * 14, f.chin - 6).quadBy(k * 1.5, 8, k * 3, 14), p.hairColor.darker(0.3), 1.6);
            // The mouth shows through as a darker opening.
            out += ellipse(f.cx, f.mouthY + 2, mouthHalfWidth(p, f) + 3, 8, Style::filled(p.hairColor.darker(0.35)));
            return out;
        }
        case FacialHair::Goatee:
            // Covers the chin alone, from 9 px below the mouth line to 8 px past the chin; head
            // adds the moustache that goes with it.
            return path(smoothClosed({{f.cx - 14, f.mouthY + 9}, {f.cx + 14, f.mouthY + 9}, {f.cx + 12, f.chin - 2}, {f.cx, f.chin + 8}, {f.cx - 12, f.chin - 2}}),
                        Style::outlined(p.hairColor, 2.2));
        case FacialHair::None:
        case FacialHair::Moustache: break;
    }
    return "";
}

}  // namespace

// The order of the pieces is the order of the layers: ears, skin, clipped shading, outline, beard,
// features, moustache and mouth. The id must be unique in the drawing, since the clip paths for
// the face and both eyes are named after it.
std::string head(const Person& p, const HeadFrame& f, const std::string& id) {
    const std::string outline = faceOutline(f);
    const std::string clip = id + "-face";
    std::string out = ears(p, f);
    out += "<clipPath id=\"" + clip + "\"><path d=\"" + outline + "\"/></clipPath>";
    // Just the fill for now. The ink line waits until after the shading, which would otherwise
    // cover the inner half of its width.
    out += path(outline, Style::filled(p.skin));
    // The shaded right side and the soft underside of the jaw.
    std::string shade = ellipse(f.cx + f.cheekW * 1.15, f.earY, f.cheekW * 0.55, f.height() * 0.62, Style::filled(p.skin.darker(0.1)));
    shade += ellipse(f.cx, f.chin + 10, f.jawW * 1.1, 24, Style::filled(p.skin.darker(0.08)));
    // A glow on the cheeks, fainter on darker skin, where it would read as a bruise.
    const double lightness = (p.skin.r + p.skin.g + p.skin.b) / 765.0;
    // Squaring makes the glow fade quickly: a skin of 240, 200, 180 has a lightness of 0.81 and an
    // opacity of about 0.15, while 90, 60, 45 has 0.25 and about 0.04. It does not drop below
    // 0.03.
    const double blush = 0.03 + 0.18 * lightness * lightness;
    shade += ellipse(f.cx - f.eyeGap - 4, f.noseY + 2, 13, 8, Style::filled(hex("#e8746a")).withOpacity(blush));
    shade += ellipse(f.cx + f.eyeGap + 4, f.noseY + 2, 13, 8, Style::filled(hex("#e8746a")).withOpacity(blush));
    shade += freckles(p, f) + ageLines(p, f);
    // Stubble goes into the clipped group, so it ends exactly at the jaw.
    if (p.facialHair == FacialHair::Stubble) shade += facialHairUnder(p, f);
    out += group(shade, "", "clip-path=\"url(#" + clip + ")\"");
    out += path(outline, Style().withStroke(palette::ink, kOutline));
    // A beard or goatee grows past the jaw's outline.
    if (p.facialHair == FacialHair::Beard || p.facialHair == FacialHair::Goatee) out += facialHairUnder(p, f);
    out += eyes(p, f, id) + brows(p, f) + nose(p, f);
    // Laid after the nose and before the mouth, so it overlaps the nose's base and never the lips.
    if (p.facialHair == FacialHair::Moustache || p.facialHair == FacialHair::Goatee || p.facialHair == FacialHair::Beard)
        out += moustache(p, f);
    out += mouth(p, f);
    if (p.mole) out += circle(f.cx + f.cheekW * 0.5, f.mouthY - 10, 2.6, Style::filled(p.skin.darker(0.5)));
    return out;
}

// A layer of its own that head does not include; it has to be drawn after the head to lie over the
// eyes.
std::string glasses(const Person& p, const HeadFrame& f) {
    if (p.glasses == Glasses::None) return "";
    // Rims, side arms and bridge are gathered in one path, so the whole frame can be stroked twice
    // at the end without seams where the parts join.
    PathData frame;
    // Half-moon glasses sit 4 px lower, and the lenses and bridge follow because they use the same
    // y.
    const double y = f.eyeY + (p.glasses == Glasses::HalfMoon ? 4 : 0);
    for (int side : {-1, 1}) {
        const double x = f.cx + side * f.eyeGap;
        switch (p.glasses) {
            // Two half circles of radius 17, out 34 px and back. A single arc that ends where it
            // starts would not be drawn.
            case Glasses::Round: frame.move(x - 17, y).arcBy(17, 17, true, false, 34, 0).arcBy(17, 17, true, false, -34, 0).close(); break;
            case Glasses::Square:
                // The top corners are sharp and the lower two are rounded by 4 px; the steps of 4,
                // 30 and 4 to the left undo the 38 to the right.
                frame.move(x - 19, y - 13).lineBy(38, 0).lineBy(0, 24).quadBy(0, 4, -4, 4).lineBy(-30, 0).quadBy(-4, 0, -4, -4).close();
                break;
            case Glasses::HalfMoon: frame.move(x - 17, y).lineBy(34, 0).quadBy(0, 14, -17, 14).quadBy(-17, 0, -17, -14).close(); break;
            case Glasses::CatEye:
                // The side factor mirrors this rim, so that its raised corner points outwards on
                // both eyes, 15 px above the eye line against 8 px at the inner end.
                frame.move(x - side * 16, y - 8).quad(x, y - 13, x + side * 21, y - 15).quad(x + side * 18, y + 13, x, y + 13).quad(x - side * 17, y + 12, x - side * 16, y - 8).close();
                break;
            case Glasses::None: break;
        }
        const double earX = f.cx + side * (f.halfWidthAt(f.earY) - 4);
        // The rim is closed by now, so this move starts a separate line from its outer edge to
        // just above the ear's centre, 4 px inside the head.
        frame.move(x + side * 18, y - 5).line(earX, f.earY - 8);
    }
    frame.move(f.cx - f.eyeGap + 16, y - 4).quad(f.cx, y - 10, f.cx + f.eyeGap - 16, y - 4);
    std::string out;
    for (int side : {-1, 1}) {  // the lenses: a faint tint and a glint
        const double x = f.cx + side * f.eyeGap;
        // The lenses go under the frame, whose strokes are added last and lie over the edges of
        // the tint.
        out += ellipse(x, y + 2, 15, 11, Style::filled(hex("#dff0ff")).withOpacity(0.22));
        out += line(x - 9, y - 3, x - 3, y - 8, hex("#ffffff"), 2.2);
    }
    // Ink 5.6 px wide lies under the colour at 3 px, so a dark edge of 1.3 px remains along both
    // sides of the frame.
    return out + stroked(frame, palette::ink, 5.6) + stroked(frame, p.glassesColor, 3);
}

}  // namespace art::people
