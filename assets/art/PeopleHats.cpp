// Hats, laid over the hair; each sits on the crown and reaches down to the brow it needs.

#include <tuple>

#include "PeopleFaces.h"

namespace art::people {

namespace {

// Turns a fraction of the head's height into a y coordinate, 0 being the top. The hats that use it
// get their base line from it, between 0.2 for the chef's hat and 0.3 for the beanie; a larger
// value pulls the hat further down the forehead.
double yAt(const HeadFrame& f, double t) { return f.top + t * f.height(); }

// A dome over the crown from (cx - halfWidth, baseY) to (cx + halfWidth, baseY), rising `rise` px above the crown.
std::string dome(const HeadFrame& f, double halfWidth, double baseY, double rise) {
    // Two mirrored curves that leave the base upright and meet level at the top, so there is no
    // kink over the middle. The result is bare path data, which callers wrap in path() with a
    // style of their own.
    const double l = f.cx - halfWidth, r = f.cx + halfWidth, t = f.top - rise;
    return PathData().move(l, baseY).cubic(l, t + 10, f.cx - halfWidth * 0.55, t, f.cx, t).cubic(f.cx + halfWidth * 0.55, t, r, t + 10, r, baseY).close().str();
}

}  // namespace

// Pieces are joined from back to front: bands, brims and peaks come late because they cover the
// raw lower edge of the crown. Hat::None gives an empty string.
std::string hat(const Person& p, const HeadFrame& f) {
    const Color& c = p.hatColor;
    const double cx = f.cx, tw = f.templeW;
    switch (p.hat) {
        case Hat::None: return "";
        case Hat::Cap: {
            const double base = yAt(f, 0.25);
            // The button and the seam start at f.top - 12 to match the dome's rise of 12, so
            // change these together. The brim's curves pass halfway between their ends and control
            // points, from base - 4 to base + 13 in the middle, which hides the dome's flat base.
            return path(dome(f, tw + 9, base, 12), Style::outlined(c)) +
                   stroked(PathData().move(cx, f.top - 12).line(cx, base).move(cx - 30, f.top - 4).quad(cx - 38, base - 20, cx - 36, base).str(),
                           c.darker(0.25), 2) +
                   circle(cx, f.top - 12, 5, Style::outlined(c.darker(0.1), 2)) +
                   path(PathData().move(cx - tw - 16, base + 2).quad(cx, base - 10, cx + tw + 16, base + 2).quad(cx, base + 24, cx - tw - 16, base + 2).close().str(),
                        Style::outlined(c.darker(0.2))) +
                   circle(cx, base - 20, 8, Style::outlined(p.accent, 2)) + circle(cx, base - 20, 3.5, Style::filled(c.darker(0.1)));
        }
        case Hat::FlatCap: {
            const double base = yAt(f, 0.24);
            // The control points sit further out and higher on the right than on the left, which
            // makes the cap lean that way. The narrow brim is laid over its base.
            return path(PathData().move(cx - tw - 14, base).cubic(cx - tw - 18, f.top - 8, cx + tw + 22, f.top - 14, cx + tw + 16, base).close().str(),
                        Style::outlined(c)) +
                   stroked(PathData().move(cx - tw - 6, base - 16).quad(cx, base - 30, cx + tw + 10, base - 18).str(), c.darker(0.2), 2) +
                   path(PathData().move(cx - tw - 10, base - 2).quad(cx, base - 8, cx + tw + 10, base - 2).quad(cx, base + 14, cx - tw - 10, base - 2).close().str(),
                        Style::outlined(c.darker(0.18)));
        }
        case Hat::Beret: {
            const double y = f.top + 4;
            // Shapes are written upright and the group turns them 9 degrees anticlockwise about
            // (cx, y), raising the right side. New pieces must go in before the closing tag. The
            // stalk reaches 2 px into the top of the beret, so no gap shows.
            return "<g transform=\"rotate(-9 " + at(cx, y) + ")\">" + ellipse(cx + 12, y, tw + 30, 24, Style::outlined(c)) +
                   ellipse(cx + 2, y + 14, tw + 8, 8, Style::outlined(c.darker(0.15), 2.4)) + rect(cx + 8, y - 32, 6, 10, Style::outlined(c, 2), 2) +
                   stroked(PathData().move(cx - 14, y - 10).quad(cx + 20, y - 20, cx + 52, y - 6).str(), c.lighter(0.25), 3) + "</g>";
        }
        case Hat::Beanie: {
            const double base = yAt(f, 0.3);
            // The dome stops at base - 14, inside the fold that spans base - 24 to base + 2, so
            // its lower edge is hidden.
            std::string out = path(dome(f, tw + 8, base - 14, 18), Style::outlined(c));
            // Ribs narrow from 14 px apart to 11 px towards the top. Their feet at base - 20
            // vanish under the fold, which therefore has to be drawn after them.
            for (int k = -3; k <= 3; ++k) out += stroked(PathData().move(cx + k * 14, base - 20).line(cx + k * 11, f.top - 6).str(), c.darker(0.15), 2);
            out += rect(cx - tw - 12, base - 24, 2 * tw + 24, 26, Style::outlined(c.darker(0.12)), 9);
            // These ribs reach 50 px to either side whatever the head's width, so the fold, tw +
            // 12 to a side, must stay wider than that.
            for (int k = -5; k <= 5; ++k) out += line(cx + k * 10, base - 20, cx + k * 10, base - 2, c.darker(0.28), 1.8);
            return out;
        }
        case Hat::ChefHat: {
            const double base = yAt(f, 0.2);
            std::string out;
            // Three outlined puffs. The first entry names std::tuple, which gives the bare braces
            // after it their type.
            for (const auto& [dx, dy, r] : {std::tuple{-30.0, -52.0, 30.0}, {30.0, -52.0, 30.0}, {0.0, -70.0, 34.0}})
                out += circle(cx + dx, base + dy, r, Style::outlined(c));
            // A plain block covers the outlines where the puffs meet. The band below then runs
            // from base - 26 to base + 6 and hides the block's foot at base - 10 and the lowest
            // puffs at base - 22.
            out += rect(cx - tw + 2, base - 60, 2 * tw - 4, 50, Style::filled(c));
            out += stroked(PathData().move(cx - 14, base - 30).quadBy(4, -20, 0, -40).move(cx + 16, base - 30).quadBy(-4, -20, 0, -40), c.darker(0.12), 2);
            out += rect(cx - tw - 4, base - 26, 2 * tw + 8, 32, Style::outlined(c.darker(0.04)), 6);
            return out;
        }
        case Hat::SunHat: {
            const double base = yAt(f, 0.2);
            // The brim and its shading come first, so the dome stands on them. The ribbon's two
            // edges curve alike and stay 14 px apart, and its lower corners match the dome's half
            // width of tw + 4.
            return ellipse(cx, base, f.cheekW + 58, 22, Style::outlined(c)) + ellipse(cx + 6, base + 6, f.cheekW + 48, 12, Style::filled(c.darker(0.12))) +
                   path(dome(f, tw + 4, base, 16), Style::outlined(c.lighter(0.06))) +
                   path(PathData().move(cx - tw - 4, base - 4).line(cx - tw - 2, base - 18).quad(cx, base - 24, cx + tw + 2, base - 18).line(cx + tw + 4, base - 4).quad(cx, base - 10, cx - tw - 4, base - 4).close().str(),
                        Style::outlined(p.accent, 2.4));
        }
        case Hat::PeakedCap: {
            const double base = yAt(f, 0.27);
            // The crown flares from tw + 6 at the band to tw + 24 above. The band overlaps its
            // lower edge by 4 px, and the peak overlaps the band. The badge's relative steps go
            // out 10 px to a side and down 24 px, a symmetrical shield that ends at base - 20.
            return path(PathData().move(cx - tw - 6, base - 24).line(cx - tw - 24, f.top - 12).quad(cx, f.top - 34, cx + tw + 24, f.top - 12).line(cx + tw + 6, base - 24).close().str(),
                        Style::outlined(c)) +
                   rect(cx - tw - 6, base - 28, 2 * tw + 12, 24, Style::outlined(c.darker(0.3)), 4) +
                   path(PathData().move(cx - tw - 4, base - 6).quad(cx, base - 10, cx + tw + 4, base - 6).quad(cx, base + 18, cx - tw - 4, base - 6).close().str(),
                        Style::outlined(hex("#1c1a22"))) +
                   stroked(PathData().move(cx - 24, base + 2).quad(cx, base + 6, cx + 16, base + 2).str(), hex("#6a6f80"), 2.4) +
                   path(PathData().move(cx, base - 44).lineBy(10, 6).lineBy(-2, 12).lineBy(-8, 6).lineBy(-8, -6).lineBy(-2, -12).close(), Style::outlined(p.accent, 2));
        }
        case Hat::Pillbox: {
            const double x = cx + 14, y = f.top + 6;
            // The box is tilted 8 degrees about its own anchor, not the middle of the head. It is
            // 64 px wide for any head, and its band shares the box's lower edge at y + 2.
            return "<g transform=\"rotate(-8 " + at(x, y) + ")\">" + rect(x - 32, y - 30, 64, 32, Style::outlined(c), 3) +
                   ellipse(x, y - 30, 32, 8, Style::outlined(c.lighter(0.1), 2.4)) + rect(x - 32, y - 6, 64, 8, Style::outlined(p.accent, 2)) +
                   line(x - 32, y - 18, x + 32, y - 18, p.accent, 2.4) + "</g>";
        }
        case Hat::HardHat: {
            const double base = yAt(f, 0.26);
            // The ridge starts 2 px below the dome's top and ends at base - 4, under the brim,
            // which spans base - 6 to base + 6 and so must follow it.
            return path(dome(f, tw + 10, base, 18), Style::outlined(c)) +
                   path(PathData().move(cx - 8, f.top - 16).line(cx - 6, base - 4).line(cx + 6, base - 4).line(cx + 8, f.top - 16).close().str(),
                        Style::outlined(c.darker(0.1), 2)) +
                   rect(cx - tw - 20, base - 6, 2 * tw + 40, 12, Style::outlined(c.darker(0.08)), 6) +
                   stroked(PathData().move(cx - tw + 2, base - 24).quad(cx - tw + 6, f.top - 4, cx - 22, f.top - 12).str(), c.lighter(0.5), 4);
        }
    }
    return "";
}

}  // namespace art::people
