// Hair: what lies behind the head and shoulders (long hair, a bun, a ponytail, an afro's
// mass), and what lies over the head (the cap of hair, a fringe, curtains, locks).

#include <cmath>

#include "PeopleFaces.h"

namespace art::people {

namespace {

using Point = std::pair<double, double>;
using Points = std::vector<Point>;

// Turns a fraction of the head's height into a y coordinate: with the top at 100 and a height of
// 150, a t of 0.3 gives 145. Styles place points this way so that they follow the head's size,
// while the px offsets added to them stay fixed. The fraction is not clamped.
double yAt(const HeadFrame& f, double t) { return f.top + t * f.height(); }
// Half the head's width at that same fraction, so that a point can be set a few px inside or
// outside the skull's edge at any height.
double wAt(const HeadFrame& f, double t) { return f.halfWidthAt(yAt(f, t)); }

// The mirror image of a point about the face's middle.
Point mirrored(const HeadFrame& f, const Point& p) { return {2 * f.cx - p.first, p.second}; }

// The hair that hugs the skull: its outer edge `volume` px off the head, down the sides to
// `lowT` (0 crown .. 1 chin), and its inner edge along `hairline` (left to right).
Points capPoints(const HeadFrame& f, double volume, double lowT, const Points& hairline) {
    // Four heights from the low end up to near the crown, the second halfway between the first and
    // 0.2: a lowT of 0.42 gives 0.42, 0.31, 0.2 and 0.07. A lowT under 0.2 would break this upward
    // order and fold the edge back on itself.
    const double ts[] = {lowT, (lowT + 0.2) / 2, 0.2, 0.07};
    Points pts;
    // The right side, going up. Of the values above, 0.07 passes the test when lowT is larger than
    // 0.1; that point is lifted by 0.6 of the volume (3.6 px for 6) to round the edge towards the
    // crown.
    for (double t : ts) pts.push_back({f.cx + wAt(f, t) + volume, yAt(f, t) - (t < 0.1 ? volume * 0.6 : 0)});
    pts.push_back({f.cx, f.top - volume});
    // Walks the first four points backwards, so that the loop goes on down the left side. The
    // crown at index 4 lies on the mirror axis and is not repeated.
    for (int i = 3; i >= 0; --i) pts.push_back(mirrored(f, pts[static_cast<std::size_t>(i)]));
    // Steps in to 7 px inside the head, so a volume of 6 leaves a sideburn 13 px wide. The
    // hairline must then run left to right, or the loop would cross itself before it comes back on
    // the right.
    pts.push_back({f.cx - wAt(f, lowT) + 7, yAt(f, lowT)});
    pts.insert(pts.end(), hairline.begin(), hairline.end());
    pts.push_back({f.cx + wAt(f, lowT) - 7, yAt(f, lowT)});
    return pts;
}

// Pass false for outline where the shape has to merge with curls or with hair of the same colour
// next to it.
std::string filled(const Points& pts, const Color& color, bool outline = true) {
    return path(smoothClosed(pts), outline ? Style::outlined(color) : Style::filled(color));
}

// A hairline across the forehead at `t`, dipping `dip` px in the middle.
Points browLine(const HeadFrame& f, double t, double dip) {
    // Five points, left to right as capPoints needs them. The two beside the middle take 0.6 of
    // the dip, so 8 px in the middle gives 4.8 px there. Y grows downwards, so a negative dip
    // lifts the hairline.
    return {{f.cx - f.templeW + 8, yAt(f, t + 0.04)}, {f.cx - 16, yAt(f, t) + dip * 0.6}, {f.cx, yAt(f, t) + dip},
            {f.cx + 16, yAt(f, t) + dip * 0.6}, {f.cx + f.templeW - 8, yAt(f, t + 0.04)}};
}

// Light on the upper left of the hair, and a few darker strands to the right.
std::string sheen(const HeadFrame& f, const Color& c, double volume) {
    // The circle's top comes out at f.top - volume + 4, which is 4 px below the crown point of a
    // cap with the same volume. Pass the volume used for the cap, or the light drifts off the
    // hair.
    const double r = f.templeW + volume - 8;
    const double cy = f.top + r - volume + 4;
    return stroked(PathData().move(f.cx - r * 0.85, cy - r * 0.1).arc(r, r, false, true, f.cx - r * 0.15, cy - r * 0.97), c.lighter(0.35), 4, 0.8) +
           stroked(PathData().move(f.cx + r * 0.3, cy - r * 0.9).quadBy(r * 0.4, r * 0.1, r * 0.6, r * 0.55), c.darker(0.25), 2.4, 0.8);
}

// Round curls along a line of points, for curly hair and afros: outlines first, then the
// fills, so that only the outer edge of the cluster is drawn.
std::string curls(const Points& along, double radius, const Color& c, const std::string& under = "") {
    // Two strings are gathered in one pass and joined with `under` in between. That shape hides
    // the parts of the outlines that fall inside the mass, and the fills, 1.5 px smaller in
    // radius, then hide those between neighbouring curls.
    std::string outlines, fills;
    for (const auto& [x, y] : along) {
        outlines += circle(x, y, radius, Style::outlined(c));
        fills += circle(x, y, radius - 1.5, Style::filled(c));
    }
    return outlines + under + fills;
}

// Points spaced about `step` px along a closed loop of points.
Points around(const Points& loop, double step) {
    Points out;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const Point& a = loop[i];
        const Point& b = loop[(i + 1) % loop.size()];
        const double length = std::hypot(b.first - a.first, b.second - a.second);
        // Rounds down, so the gap is at least `step` on sides that are long enough: 50 px at a
        // step of 16 gives 3 points 16.7 px apart, and 30 px gives one. The minimum of 1 keeps the
        // corners of short sides.
        const int n = std::max(1, static_cast<int>(length / step));
        // Stops before b, because the next side starts there; the modulo above closes the loop
        // back to the first point.
        for (int k = 0; k < n; ++k)
            out.push_back({a.first + (b.first - a.first) * k / n, a.second + (b.second - a.second) * k / n});
    }
    return out;
}

// A lock of hair from `from` down to `to`, `width` px wide at its root, narrowing to its tip.
std::string lock(const Point& from, const Point& to, double width, const Color& c) {
    Points left, right;
    const int steps = 6;
    for (int k = 0; k <= steps; ++k) {
        const double t = static_cast<double>(k) / steps;
        const double x = from.first + (to.first - from.first) * t;
        const double y = from.second + (to.second - from.second) * t;
        // The tip keeps 45% of the root's width: 15 px narrows to 6.75. The half width is laid off
        // sideways, not across the lock's direction, so this suits locks that hang more or less
        // downwards.
        const double half = width / 2 * (1 - 0.55 * t);
        left.push_back({x - half, y});
        right.push_back({x + half, y});
    }
    // Down the left edge and back up the right one. The right side is reversed, since appending it
    // from root to tip would make the outline cross itself.
    Points loop(left.begin(), left.end());
    loop.insert(loop.end(), right.rbegin(), right.rend());
    return filled(loop, c);
}

}  // namespace

// Returns the back layer, which has to be drawn before the head. The styles that have a case here
// have one in hairFront too, and the two layers are shaped to meet, so change them together.
std::string hairBehind(const Person& p, const HeadFrame& f) {
    const Color& c = p.hairColor;
    const Color back = c.darker(0.18);  // the hair behind the head lies in its shade
    const double cx = f.cx, cw = f.cheekW;
    switch (p.hair) {
        case HairStyle::Afro: {
            const double r = cw + 32, cy = yAt(f, 0.36);
            Points ring;
            for (int k = 0; k < 22; ++k) {
                const double a = k * 2 * kPi / 22;
                // The ring is flattened to 0.92 of its height. With a cheek half width of 50 the
                // radius is 82 and the curls sit about 23 px apart, well under their 34 px
                // diameter, so they overlap without gaps.
                ring.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r * 0.92});
            }
            // The disc fills the middle of the ring and covers the inner halves of the curls'
            // outlines. It uses the plain hair colour, not the shaded one, to match the cap in
            // hairFront.
            return curls(ring, 17, c, circle(cx, cy, r - 4, Style::filled(c)));
        }
        case HairStyle::Bob:
            return filled({{cx, f.top - 12}, {cx + cw + 14, yAt(f, 0.3)}, {cx + cw + 17, yAt(f, 0.8)}, {cx + cw - 4, yAt(f, 0.9)},
                           {cx - cw + 4, yAt(f, 0.9)}, {cx - cw - 17, yAt(f, 0.8)}, {cx - cw - 14, yAt(f, 0.3)}},
                          back);
        case HairStyle::Locs: {  // a fall of separate locks, each outlined, behind the head
            std::string out;
            // Runs from the outermost lock inwards, so inner locks overlap outer ones. Roots are
            // 10 px apart and 15 px wide, which closes the hair at the top; tips are 8 px apart
            // and 6.75 px wide, so they hang separately.
            for (int side : {-1, 1})
                for (int j = 0; j < 4; ++j)
                    out += lock({cx + side * (cw + 16 - j * 10), yAt(f, 0.2 + j * 0.04)}, {cx + side * (cw + 22 - j * 8), f.shoulderY + 36 - j * 6}, 15, back);
            return out;
        }
        case HairStyle::Long:
        case HairStyle::Wavy: {
            const double bottom = f.shoulderY + 70;
            Points loop = {{cx, f.top - 12}, {cx + cw + 16, yAt(f, 0.3)}, {cx + cw + 22, f.chin}, {cx + cw + 30, bottom}};
            loop.push_back({cx, bottom + 10});
            // Mirrors indices 3 to 1 to climb the left side. The crown at 0 and the bottom middle
            // at 4 lie on the axis and are used once.
            for (int i = 3; i >= 1; --i) loop.push_back(mirrored(f, loop[static_cast<std::size_t>(i)]));
            std::string out = filled(loop, back);
            // Each wave is an outlined circle followed by a plain one 6 px further in, which wipes
            // out the inner part of the outline and leaves a bump on the outer edge.
            if (p.hair == HairStyle::Wavy)  // waves break up the outer edge
                for (int side : {-1, 1})
                    for (int k = 0; k < 4; ++k)
                        out += circle(cx + side * (cw + 22 + k * 2), yAt(f, 0.5) + k * 34, 12, Style::outlined(back)) +
                               circle(cx + side * (cw + 16 + k * 2), yAt(f, 0.5) + k * 34, 12, Style::filled(back));
            return out;
        }
        case HairStyle::Bun:
            return circle(cx + 4, f.top - 10, 27, Style::outlined(back)) +
                   stroked(PathData().move(cx - 18, f.top - 16).quadBy(22, -14, 44, 0), back.darker(0.25), 2.4);
        case HairStyle::Ponytail:
            // The tail hangs on the right side alone. The tie comes after it in the string, so it
            // lies across the hair.
            return filled({{cx + f.templeW - 4, yAt(f, 0.18)}, {cx + cw + 30, yAt(f, 0.42)}, {cx + cw + 30, yAt(f, 0.8)},
                           {cx + cw + 16, f.chin + 34}, {cx + cw + 10, yAt(f, 0.8)}, {cx + cw + 2, yAt(f, 0.45)}},
                          back) +
                   rect(cx + cw + 14, yAt(f, 0.36), 16, 10, Style::outlined(p.accent, 2), 3);
        // A style without a case here gets no hair behind the head, and nothing reports it.
        default: return "";
    }
}

// Returns the layer over the head. Within a style the mass of hair comes first and the strands and
// light after it, since later pieces cover earlier ones.
std::string hairFront(const Person& p, const HeadFrame& f) {
    const Color& c = p.hairColor;
    const double cx = f.cx, cw = f.cheekW, tw = f.templeW;
    const std::string shine = ellipse(cx - tw * 0.4, yAt(f, 0.09), 16, 8, Style::filled(hex("#ffffff")).withOpacity(0.3));
    switch (p.hair) {
        case HairStyle::Bald: return shine;
        case HairStyle::Receding: {
            std::string out;
            for (int side : {-1, 1}) {
                // One strip above and beside the ear: down the outer edge from 0.3 to 0.52, then
                // back up the inner one. It is 6 px wide at the top and 9 px at the middle and
                // bottom.
                const Points patch = {{cx + side * (wAt(f, 0.3) + 3), yAt(f, 0.3)}, {cx + side * (wAt(f, 0.42) + 4), yAt(f, 0.42)},
                                      {cx + side * (wAt(f, 0.52) + 3), yAt(f, 0.52)}, {cx + side * (wAt(f, 0.52) - 6), yAt(f, 0.52)},
                                      {cx + side * (wAt(f, 0.4) - 5), yAt(f, 0.4)}, {cx + side * (wAt(f, 0.32) - 3), yAt(f, 0.34)}};
                out += filled(patch, c);
            }
            return out + shine;
        }
        case HairStyle::Crew: {
            std::string out = filled(capPoints(f, 4, 0.44, browLine(f, 0.22, 2)), c);
            for (int k = -3; k <= 3; ++k)
                out += stroked(PathData().move(cx + k * 13, yAt(f, 0.14)).lineBy(2, -6), c.darker(0.25), 2);
            return out;
        }
        case HairStyle::SidePart: {
            // The hairline is highest at cx - 26, where the parting stroke below starts. Move both
            // together, or the parting leaves the edge of the hair.
            const Points hairline = {{cx - tw + 6, yAt(f, 0.32)}, {cx - 26, yAt(f, 0.19)}, {cx + 8, yAt(f, 0.26)}, {cx + tw - 2, yAt(f, 0.36)}};
            return filled(capPoints(f, 7, 0.42, hairline), c) + sheen(f, c, 7) +
                   stroked(PathData().move(cx - 26, yAt(f, 0.19)).quad(cx - 24, f.top + 4, cx - 14, f.top - 6), c.darker(0.35), 2.4) +
                   stroked(PathData().move(cx - 14, yAt(f, 0.2)).quad(cx + 20, yAt(f, 0.18), cx + tw - 6, yAt(f, 0.32)), c.darker(0.25), 2);
        }
        case HairStyle::Slick: {
            std::string out = filled(capPoints(f, 6, 0.42, browLine(f, 0.2, 8)), c);
            // The lines start 2 px below the 0.2 level, which is still on hair because the dip of
            // 8 lowers the hairline there. A much smaller dip would leave their ends on the
            // forehead.
            for (int k = -2; k <= 2; ++k)  // comb lines, swept straight back
                out += stroked(PathData().move(cx + k * 16, yAt(f, 0.2) + 2).quad(cx + k * 19, yAt(f, 0.08), cx + k * 14, f.top - 2),
                               c.lighter(0.3), 2, 0.8);
            return out + sheen(f, c, 6);
        }
        case HairStyle::Curly: {
            // The same cap gives the curls their path and serves as the flat mass beneath them,
            // without an outline that would show between the curls.
            const Points cap = capPoints(f, 6, 0.42, browLine(f, 0.22, 0));
            return curls(around(cap, 16), 10, c, filled(cap, c, false));
        }
        case HairStyle::Afro: {
            // The sides stay without an outline so that the cap blends into the ring of curls
            // behind. The forehead edge is inked separately, with the same browLine values as the
            // cap.
            const Points cap = capPoints(f, 4, 0.46, browLine(f, 0.23, 3));
            return filled(cap, c, false) + stroked(smoothOpen(browLine(f, 0.23, 3)), palette::ink, 2.4);
        }
        case HairStyle::Bob: {
            // Down the outer right side, round the tip at 0.86, up the inner edge to the fringe at
            // about 0.34, and then the same on the left in reverse order.
            const Points shape = {{cx, f.top - 12}, {cx + tw + 12, yAt(f, 0.1)}, {cx + cw + 14, yAt(f, 0.32)}, {cx + cw + 16, yAt(f, 0.8)},
                                  {cx + cw - 8, yAt(f, 0.86)}, {cx + cw - 14, yAt(f, 0.52)}, {cx + tw - 12, yAt(f, 0.35)}, {cx, yAt(f, 0.34)},
                                  {cx - tw + 12, yAt(f, 0.35)}, {cx - cw + 14, yAt(f, 0.52)}, {cx - cw + 8, yAt(f, 0.86)}, {cx - cw - 16, yAt(f, 0.8)},
                                  {cx - cw - 14, yAt(f, 0.32)}, {cx - tw - 12, yAt(f, 0.1)}};
            std::string out = filled(shape, c) + sheen(f, c, 12);
            for (int k = -2; k <= 2; ++k)  // the fringe's cut
                out += stroked(PathData().move(cx + k * 15, yAt(f, 0.34)).lineBy(-2, -14), c.darker(0.3), 2);
            return out;
        }
        case HairStyle::Long:
        case HairStyle::Wavy: {
            Points curtain = {{cx, f.top - 10}, {cx + tw + 14, yAt(f, 0.12)}, {cx + cw + 14, yAt(f, 0.45)}, {cx + cw + 12, yAt(f, 0.8)},
                              {cx + cw - 2, yAt(f, 0.76)}, {cx + cw - 4, yAt(f, 0.5)}, {cx + tw - 6, yAt(f, 0.3)}, {cx + 24, yAt(f, 0.2)},
                              {cx, yAt(f, 0.13)}};
            // Indices 0 and 8 lie on the parting, so just the seven between them are mirrored.
            for (int i = 7; i >= 1; --i) curtain.push_back(mirrored(f, curtain[static_cast<std::size_t>(i)]));
            return filled(curtain, c) + sheen(f, c, 12) +
                   stroked(PathData().move(cx, yAt(f, 0.13)).line(cx, f.top - 6), c.darker(0.35), 2.4);
        }
        case HairStyle::Bun:
        case HairStyle::Ponytail: {
            std::string out = filled(capPoints(f, 4, 0.42, browLine(f, 0.24, -4)), c);
            // The strands draw together as they rise: they start 44 px apart from first to last
            // and end 16 px apart, centred 6 px right of the middle.
            for (int k = -1; k <= 1; ++k)  // pulled back towards the bun or the tie
                out += stroked(PathData().move(cx + k * 22, yAt(f, 0.22)).quad(cx + k * 26, yAt(f, 0.08), cx + k * 8 + 6, f.top - 2),
                               c.darker(0.25), 2);
            return out + sheen(f, c, 4);
        }
        case HairStyle::Quiff: {
            std::string out = filled(capPoints(f, 6, 0.44, browLine(f, 0.22, 0)), c);
            // The front swept up and back into a rounded roll.
            out += filled({{cx - tw + 2, yAt(f, 0.24)}, {cx - tw - 4, f.top + 4}, {cx - 22, f.top - 22}, {cx + 20, f.top - 26}, {cx + tw + 6, f.top - 6},
                           {cx + tw - 2, yAt(f, 0.2)}, {cx + 18, yAt(f, 0.17)}, {cx - 14, yAt(f, 0.21)}},
                          c);
            return out + stroked(PathData().move(cx - tw + 6, f.top + 2).quad(cx - 10, f.top - 20, cx + 30, f.top - 14), c.lighter(0.35), 3) +
                   stroked(PathData().move(cx - 20, yAt(f, 0.17)).quad(cx + 4, f.top - 6, cx + tw, f.top), c.darker(0.25), 2);
        }
        case HairStyle::Locs: {
            std::string out = filled(capPoints(f, 6, 0.44, browLine(f, 0.22, 2)), c);
            // Two locks a side in the full hair colour, laid over the head and ending above the
            // lower ends of the darker ones from hairBehind.
            for (int side : {-1, 1})
                for (int k = 0; k < 2; ++k)
                    out += lock({cx + side * (cw + 4 - k * 10), yAt(f, 0.3)}, {cx + side * (cw + 10 - k * 8), f.shoulderY + 20 - k * 16}, 14, c);
            return out;
        }
    }
    return "";
}

}  // namespace art::people
