/*
 * Builds the room scenery of a 1024 by 768 picture, from floors and windows to books and crates,
 * as strings of SVG-style shapes. Functions return their markup instead of drawing it, and shapes
 * appended later cover earlier ones, so the order of the += lines is part of each design. View
 * supplies one vanishing point and the height where wall meets floor, and floors, boxes and rugs
 * shrink towards that point so that they agree with each other. Gradients go through the caller's
 * defs string, and the returned shape only refers to them. Functions taking an Rng advance the
 * caller's sequence, so adding or reordering draws changes everything generated afterwards.
 */
#include "SceneKit.h"

#include <algorithm>
#include <cmath>

namespace art::scene {

// Interpolates linearly towards the vanishing point: k = 0 returns the point itself, k = 1 the
// vanishing point. Points moved with the same k keep their proportions, which is why a box's back
// face is a scaled copy of its front.
std::pair<double, double> View::toward(double x, double y, double k) const {
    return {x + (vx - x) * k, y + (vy - y) * k};
}

// Solves toward() for the k that carries a floor point at frontY back to the foot of the wall.
// With vy 300, wallBase 500 and frontY 700 it gives 200 / 400 = 0.5, and toward() then yields y =
// 500. A frontY behind the wall line, between vy and wallBase, clamps to 0.
double View::depthTo(double frontY) const {
    // At eye level the divisor vanishes, since such a point does not move vertically however deep
    // it goes.
    if (std::abs(frontY - vy) < 1e-6) return 0;
    return std::clamp((frontY - wallBase) / (frontY - vy), 0.0, 1.0);
}

// The middle stop makes the light fall slightly faster than a straight ramp: with opacity 0.8 it
// is 0.36 at 45% of the radius, where a straight ramp would give 0.44. The last stop is fully
// transparent, so the circle's rim does not show.
std::string glow(std::string& defs, double cx, double cy, double r, const Color& color, double opacity) {
    const std::string paint = radialGradient(defs, cx, cy, r, {{0, color, opacity}, {0.45, color, opacity * 0.45}, {1, color, 0}}, Space::Picture);
    return circle(cx, cy, r, Style::filledWith(paint));
}

// Darkens the picture towards its corners. Everything within 385 px (0.55 of 700) of the centre
// stays clear. The centre sits above the middle of the picture, so the bottom corners, about 674
// px away, reach roughly 0.9 of strength while the top ones, about 609 px away, get about 0.65.
std::string vignette(std::string& defs, double strength) {
    const Color dark = rgb(18, 10, 28);
    const std::string paint =
        radialGradient(defs, 512, 330, 700, {{0, dark, 0}, {0.55, dark, 0}, {0.85, dark, strength * 0.6}, {1, dark, strength}}, Space::Picture);
    return rect(0, 0, 1024, 768, Style::filledWith(paint));
}

// Gives the y of a block's back edge, using the same formula as View::toward, so things can be
// placed on the top face that block() draws for the same y and k.
double blockBackY(const View& view, double y, double k) { return y + (view.vy - y) * k; }

// Draws a box from its front rectangle, with the back face found by moving the four corners by k.
// x and y are the front's top left corner, and w and h are expected to be non-negative.
std::string block(const View& view, double x, double y, double w, double h, double k, const Color& front, double edge) {
    const auto a = view.toward(x, y, k);
    const auto b = view.toward(x + w, y, k);
    const auto c = view.toward(x + w, y + h, k);
    const auto d = view.toward(x, y + h, k);
    std::string out;
    // A side face shows only when the whole box lies to one side of the vanishing point, and it is
    // the side facing that point. A box that straddles vx shows neither side. The top shows below
    // eye level and the underside above it, by the same reasoning.
    if (x + w < view.vx) out += inkedPolygon({{x + w, y}, b, c, {x + w, y + h}}, front.darker(0.22), edge);
    if (x > view.vx) out += inkedPolygon({{x, y}, a, d, {x, y + h}}, front.darker(0.22), edge);
    if (y > view.vy) out += inkedPolygon({{x, y}, {x + w, y}, b, a}, front.lighter(0.14), edge);
    if (y + h < view.vy) out += inkedPolygon({{x, y + h}, {x + w, y + h}, c, d}, front.darker(0.35), edge);
    // The front goes last so that its outline covers the edges it shares with the other faces.
    out += inkedRect(x, y, w, h, front, edge);
    return out;
}

// Planks are equal widths at the wall that fan out along lines from the vanishing point. wallBase
// must lie below vy, because their difference is a divisor here, and planks must be positive.
std::string plankFloor(const View& view, const Color& wood, int planks, Rng& rng) {
    const double bottom = 768;
    // The magnification between the wall and the bottom of the picture. With vy 300 and wallBase
    // 500 it is 468 / 200 = 2.34, so a plank 64 px wide at the wall is about 150 px wide at the
    // bottom.
    const double spread = (bottom - view.vy) / (view.wallBase - view.vy);
    auto down = [&](double xw) { return view.vx + (xw - view.vx) * spread; };
    std::string out = flatRect(0, view.wallBase, 1024, bottom - view.wallBase, wood);
    const double step = 1024.0 / planks;
    const Color seam = wood.darker(0.32);
    // Runs one plank past each end of the wall. Each plank draws just its left seam, so the seam
    // it shares with the next one is laid over both fills.
    for (int i = -1; i <= planks; ++i) {
        const double x0 = i * step;
        const double x1 = x0 + step;
        const double shadeAmount = rng.range(-0.07, 0.07);
        const Color c = shadeAmount < 0 ? wood.darker(-shadeAmount) : wood.lighter(shadeAmount);
        out += flatPolygon({{x0, view.wallBase}, {x1, view.wallBase}, {down(x1), bottom}, {down(x0), bottom}}, c);
        // A grain streak along the plank.
        const double t = rng.range(0.3, 0.7);
        const double gx = x0 + step * t;
        // The streak stops 75% of the way down, and spread * 0.75 + 0.25 is the magnification at
        // that height, which keeps it running with the seams. For a spread of 2.34 the factor is
        // 2.005.
        out += line(gx, view.wallBase + 4, view.vx + (gx - view.vx) * (spread * 0.75 + 0.25), view.wallBase + (bottom - view.wallBase) * 0.75,
                      wood.darker(0.12), 1.2);
        out += line(x0, view.wallBase, down(x0), bottom, seam, 1.6);
        // Plank ends, staggered.
        for (double depth = rng.range(0.05, 0.4); depth < 1; depth += rng.range(0.35, 0.6)) {
            const double y = view.wallBase + (bottom - view.wallBase) * depth * depth;
            const double s = (y - view.vy) / (view.wallBase - view.vy);
            out += line(view.vx + (x0 - view.vx) * s, y, view.vx + (x1 - view.vx) * s, y, seam, 1.4);
        }
    }
    return out;
}

namespace {

// A floor seen in perspective: `rows` bands of equal depth from the back wall to the
// picture's bottom, `across` columns wide at the wall, the columns meeting at the vanishing
// point. Depths are in units of the eye's height, seen with a focal length of kFocal px.
struct FloorGrid {
    static constexpr double kBottom = 768;
    // This factor scales far and step alike and cancels out of rowY, so changing it does not alter
    // the picture.
    static constexpr double kFocal = 600;

    FloorGrid(const View& v, int across, int rows)
        : view(v), eye(v.wallBase - v.vy), w0(1024.0 / across), far(kFocal / eye),
          step((far - kFocal / (kBottom - v.vy)) / rows) {}

    // The picture's y of the boundary `k` bands in front of the wall (k may be fractional).
    double rowY(double k) const { return view.vy + kFocal / (far - k * step); }
    // The picture's x, at height y, of the column that meets the wall at x `xw`.
    double colX(double xw, double y) const { return view.vx + (xw - view.vx) * (y - view.vy) / eye; }

    // Held by reference, so the view must outlive the grid.
    const View& view;
    // Pixels from eye level down to the foot of the wall. Members are initialised in declaration
    // order, and far needs eye while step needs far, so these fields must keep their order.
    double eye;
    double w0;  // a column's width at the wall, px
    double far;
    double step;
};

}  // namespace

// Paints the whole floor in the first colour and lays only the second colour's tiles over it, then
// rules the grout on top so that it hides the joins between tiles.
std::string tileFloor(const View& view, const Color& first, const Color& second, int across, int rows) {
    const FloorGrid grid(view, across, rows);
    const double bottom = FloorGrid::kBottom;
    std::string out = flatRect(0, view.wallBase, 1024, bottom - view.wallBase, first);
    const int extra = across;  // columns beyond the wall's ends reach the near corners
    for (int k = 0; k < rows; ++k) {
        const double ya = grid.rowY(k);
        const double yb = std::min(bottom + 40, grid.rowY(k + 1));
        for (int i = -extra; i < across + extra; ++i) {
            // Chooses the checkerboard's second colour. Testing the low bit also works for the
            // negative column numbers left of the wall, where a test for a remainder of 1 would
            // fail: -1 % 2 is -1, but -1 & 1 is 1.
            if (((i + k) & 1) == 0) continue;
            const double x0 = i * grid.w0;
            const double x1 = x0 + grid.w0;
            const double lowLeft = grid.colX(x0, yb);
            const double lowRight = grid.colX(x1, yb);
            if (lowRight < -50 || lowLeft > 1074) continue;
            out += flatPolygon({{grid.colX(x0, ya), ya}, {grid.colX(x1, ya), ya}, {lowRight, yb}, {lowLeft, yb}}, second);
        }
    }
    const Color grout = first.darker(0.3);
    for (int k = 1; k < rows; ++k) out += line(0, grid.rowY(k), 1024, grid.rowY(k), grout, 1.2);
    // One straight line per column boundary is enough, because colX is linear in y and the tile
    // corners all lie on it.
    for (int i = -extra; i <= across + extra; ++i) {
        const double xw = i * grid.w0;
        out += line(xw, view.wallBase, grid.colX(xw, bottom), bottom, grout, 1.2);
    }
    return out;
}

// Scatters diamonds over a plain ground, one row in the middle of each grid band, growing with
// nearness.
std::string carpet(const View& view, const Color& ground, const Color& motif, int across, int rows) {
    const FloorGrid grid(view, across, rows);
    const double bottom = FloorGrid::kBottom;
    const double eye = grid.eye;
    const double w0 = grid.w0;
    std::string out = flatRect(0, view.wallBase, 1024, bottom - view.wallBase, ground);
    // Goes past the last band so that diamonds cut by the picture's bottom edge can still show.
    // The break ends the loop once a row is wholly below, as the rows after it would be lower
    // still.
    for (int k = 0; k <= rows + 1; ++k) {
        const double y = grid.rowY(k + 0.5);
        if (y > bottom + 20) break;
        const double s = (y - view.vy) / eye;
        for (int i = -across * 2; i < across * 3; ++i) {
            // Odd rows shift by half a column, giving a staggered pattern. The shift is applied at
            // wall scale, before multiplying by s, so it stays half a column at any depth.
            const double x = view.vx + ((i + 0.5 * (k % 2)) * w0 - view.vx) * s;
            if (x < -20 || x > 1044) continue;
            // Height shrinks faster than width, since the floor is seen more edge-on far away.
            // With w0 64, vy 300 and wallBase 500, a diamond at the wall line would have rx 10.2
            // and ry 3.0, and at the bottom edge rx 24 and ry 11.8. The added 1 keeps distant ones
            // from thinning to a line.
            const double rx = w0 * s * 0.16, ry = rx * 0.45 * (y - view.vy) / (bottom - view.vy) + 1;
            out += flatPolygon({{x, y - ry}, {x + rx, y}, {x, y + ry}, {x - rx, y}}, motif);
        }
    }
    return out;
}

// Each stripe is centred in its period, so the ground shows equally on both sides: from x0 = 0
// with period 40 and width 10, stripes start at 15, 55 and 95. The last is cut at x1. The period
// must be positive or the loop does not end.
std::string stripes(double x0, double y0, double x1, double y1, const Color& ground, const Color& stripe, double period,
                    double stripeWidth) {
    std::string out = flatRect(x0, y0, x1 - x0, y1 - y0, ground);
    for (double x = x0 + (period - stripeWidth) / 2; x < x1; x += period)
        out += flatRect(x, y0, std::min(stripeWidth, x1 - x), y1 - y0, stripe);
    return out;
}

// y is the floor line and the board rises from it. The highlight is inset by 2 px to keep off the
// ink outline.
std::string skirting(double x0, double x1, double y, double height, const Color& color) {
    return inkedRect(x0, y - height, x1 - x0, height, color, kLine) + flatRect(x0 + 2, y - height + 2, x1 - x0 - 4, 3, color.lighter(0.25));
}

// x, y, w and h describe the glass. The frame reaches 8 px beyond it and the sill 16 px to each
// side, so leave that much wall free.
std::string window(std::string& defs, double x, double y, double w, double h, const Color& frame, const Color& skyTop,
                   const Color& skyBottom, int panesAcross, int panesDown) {
    std::string out;
    out += inkedRect(x - 8, y - 8, w + 16, h + 16, frame, kLine);
    // The gradient is in picture coordinates, so it has to be given the glass's own top and bottom
    // for the sky colours to span exactly the pane.
    const std::string paint = linearGradient(defs, 0, y, 0, y + h, {{0, skyTop}, {1, skyBottom}}, Space::Picture);
    out += rect(x, y, w, h, Style::filledWith(paint).withStroke(palette::ink, kThin));
    // Light on the glass.
    out += flatPolygon({{x + w * 0.12, y + h}, {x + w * 0.32, y + h}, {x + w * 0.62, y}, {x + w * 0.42, y}}, rgb(255, 255, 255), 0.12);
    // Starting at 1 draws only the inner bars: three panes across need two, and a single pane
    // none. They come after the streak of light so that it stays behind them.
    for (int i = 1; i < panesAcross; ++i) {
        const double px = x + w * i / panesAcross;
        out += inkedRect(px - 3, y, 6, h, frame, kThin);
    }
    for (int j = 1; j < panesDown; ++j) {
        const double py = y + h * j / panesDown;
        out += inkedRect(x, py - 3, w, 6, frame, kThin);
    }
    // The sill.
    out += inkedRect(x - 16, y + h + 6, w + 32, 12, frame.lighter(0.1), kLine, 2);
    out += flatRect(x - 14, y + h + 18, w + 28, 6, rgb(0, 0, 0), 0.15);
    return out;
}

// Both sides share one outline, described from the outer edge to the inner one. The hem swings a
// tenth of the width past the inner edge, so the cloth goes outside the x to x + w box there.
std::string curtain(double x, double y, double w, double h, const Color& cloth, bool leftSide) {
    // Gathered at a tie two thirds down, flaring at the hem.
    const double tieY = y + h * 0.62;
    const double inner = leftSide ? x + w : x;
    const double outer = leftSide ? x : x + w;
    // The waist lies 0.45 of the width from the outer edge on either side. For x = 0 and w = 100
    // that is 45 on the left curtain and 55 on the right.
    const double waist = leftSide ? x + w * 0.45 : x + w * 0.55;
    // Sign of the direction from the outer edge to the inner one, which lets the same offsets
    // mirror for the right curtain.
    const double dir = leftSide ? 1 : -1;
    std::string d = "M" + num(outer) + " " + num(y) + " L" + num(inner) + " " + num(y) + " Q" + num(inner - dir * w * 0.1) +
                    " " + num(tieY - h * 0.2) + " " + num(waist) + " " + num(tieY) + " Q" + num(inner + dir * w * 0.05) + " " +
                    num(tieY + h * 0.2) + " " + num(inner + dir * w * 0.1) + " " + num(y + h) + " L" + num(outer) + " " +
                    num(y + h) + " Z";
    std::string out = inkedPath(d, cloth, kLine);
    // Folds.
    for (int i = 1; i <= 3; ++i) {
        const double fx = outer + dir * w * 0.2 * i;
        out += line(fx, y + 6, fx + dir * w * 0.06 * i * 0.3, tieY - 6, cloth.darker(0.2), 3);
        out += line(fx - dir * 2, tieY + 10, fx - dir * 6, y + h - 4, cloth.darker(0.2), 3);
    }
    out += inkedRect(std::min(waist, outer) - 4 + (leftSide ? 0 : 0), tieY - 6, std::abs(waist - outer) + 8, 12, cloth.darker(0.3), kThin, 5);
    return out;
}

// Draws a framed picture whose subject is picked by kind, with values other than 0 to 3 giving the
// sea. The generator is local and seeded, so hanging a painting does not disturb the caller's
// random sequence. Only kind 3 draws from it, so the seed has no effect on the others.
std::string painting(double x, double y, double w, double h, const Color& frame, int kind, std::uint32_t seed) {
    Rng rng(seed);
    std::string out;
    out += flatRect(x + 5, y + 6, w, h, rgb(0, 0, 0), 0.16);
    out += inkedRect(x, y, w, h, frame, kLine);
    // The frame's width is 9% of the shorter side but at least 6 px, so small pictures keep a
    // visible frame. A 100 by 60 painting gets 6 px, a 200 by 150 one 13.5 px.
    const double m = std::max(6.0, std::min(w, h) * 0.09);
    const double ix = x + m, iy = y + m, iw = w - 2 * m, ih = h - 2 * m;
    out += flatRect(x + 2, y + 2, w - 4, 3, frame.lighter(0.3));
    switch (kind) {
        case 0: {  // hills under a sky
            out += inkedRect(ix, iy, iw, ih, hex("#cfe3e8"), kThin);
            out += flatPolygon({{ix, iy + ih * 0.6}, {ix + iw * 0.3, iy + ih * 0.35}, {ix + iw * 0.6, iy + ih * 0.55},
                         {ix + iw * 0.85, iy + ih * 0.3}, {ix + iw, iy + ih * 0.45}, {ix + iw, iy + ih}, {ix, iy + ih}},
                        hex("#7d9d6a"));
            out += flatPolygon({{ix, iy + ih * 0.8}, {ix + iw * 0.5, iy + ih * 0.62}, {ix + iw, iy + ih * 0.78}, {ix + iw, iy + ih},
                         {ix, iy + ih}},
                        hex("#5b7f4f"));
            out += circle(ix + iw * 0.75, iy + ih * 0.22, std::min(iw, ih) * 0.09, Style::filled(hex("#f3d27a")));
            break;
        }
        case 1: {  // a portrait
            out += inkedRect(ix, iy, iw, ih, hex("#4b3b3a"), kThin);
            out += inkedPath("M" + num(ix + iw * 0.12) + " " + num(iy + ih) + " Q" + num(ix + iw * 0.5) + " " + num(iy + ih * 0.5) +
                             " " + num(ix + iw * 0.88) + " " + num(iy + ih) + " Z",
                         hex("#2f3a4a"), 0);
            out += ellipse(ix + iw * 0.5, iy + ih * 0.42, iw * 0.2, ih * 0.19, Style::filled(hex("#e0b79a")));
            out += inkedPath("M" + num(ix + iw * 0.29) + " " + num(iy + ih * 0.42) + " Q" + num(ix + iw * 0.5) + " " +
                             num(iy + ih * 0.1) + " " + num(ix + iw * 0.71) + " " + num(iy + ih * 0.42) + " Q" +
                             num(ix + iw * 0.5) + " " + num(iy + ih * 0.26) + " " + num(ix + iw * 0.29) + " " + num(iy + ih * 0.42) + "Z",
                         hex("#5a3a28"), 0);
            break;
        }
        case 2: {  // fruit in a bowl
            out += inkedRect(ix, iy, iw, ih, hex("#3d4a3f"), kThin);
            out += circle(ix + iw * 0.4, iy + ih * 0.55, std::min(iw, ih) * 0.14, Style::filled(hex("#c9473c")));
            out += circle(ix + iw * 0.6, iy + ih * 0.52, std::min(iw, ih) * 0.13, Style::filled(hex("#e2b447")));
            out += circle(ix + iw * 0.5, iy + ih * 0.45, std::min(iw, ih) * 0.12, Style::filled(hex("#7aa64a")));
            // Drawn after the fruit so that the bowl stands in front of it.
            out += ellipse(ix + iw * 0.5, iy + ih * 0.68, iw * 0.3, ih * 0.1, Style::filled(hex("#b8a27a")));
            break;
        }
        case 3: {  // blocks of colour
            out += inkedRect(ix, iy, iw, ih, hex("#e9e2d0"), kThin);
            const Color colors[] = {hex("#d0533f"), hex("#2f5f8a"), hex("#e8b93c"), palette::ink};
            // Starts reach at most 0.6 of the inner size and lengths at most 0.4, so no block
            // spills onto the frame. Five blocks share four colours, and the fifth repeats the
            // first.
            for (int i = 0; i < 5; ++i) {
                const double bx = ix + rng.range(0, iw * 0.6);
                const double by = iy + rng.range(0, ih * 0.6);
                out += flatRect(bx, by, rng.range(iw * 0.2, iw * 0.4), rng.range(ih * 0.2, ih * 0.4), colors[i % 4]);
            }
            out += rect(ix, iy, iw, ih, Style::filled(rgb(0, 0, 0)).withOpacity(0).withStroke(palette::ink, kThin));
            break;
        }
        default: {  // the sea, with a sail
            out += inkedRect(ix, iy, iw, ih, hex("#f0d8a8"), kThin);
            out += flatRect(ix + 1, iy + ih * 0.55, iw - 2, ih * 0.45 - 1, hex("#3f7fa0"));
            out += flatRect(ix + 1, iy + ih * 0.55, iw - 2, ih * 0.06, hex("#7fb5c8"));
            out += flatPolygon({{ix + iw * 0.45, iy + ih * 0.55}, {ix + iw * 0.45, iy + ih * 0.2}, {ix + iw * 0.62, iy + ih * 0.5}},
                        hex("#fbf4e6"));
            break;
        }
    }
    return out;
}

// Fills a shelf from left to right, with x as the left edge of the next free space. Every pass
// either skips a gap or places a book, so x always advances, even with a gapChance of 1, which
// leaves the shelf empty.
std::string books(double x0, double x1, double baseY, double maxHeight, Rng& rng, const std::vector<Color>& colors,
                  double gapChance) {
    std::string out;
    double x = x0 + rng.range(0, 4);
    while (x < x1 - 6) {
        if (rng.unit() < gapChance) {
            x += rng.range(8, 22);
            continue;
        }
        // Trims an upright book to the space left, so that it ends no further right than x1.
        const double w = std::min(x1 - x, rng.range(8, 16));
        if (w < 6) break;
        const double h = maxHeight * rng.range(0.68, 1.0);
        const Color c = rng.pick(colors);
        out += inkedRect(x, baseY - h, w, h, c, kThin, 1.2);
        out += flatRect(x + 1.5, baseY - h * 0.82, w - 3, 2.5, c.lighter(0.35));
        out += flatRect(x + 1.5, baseY - h * 0.22, w - 3, 2, c.darker(0.3));
        out += flatRect(x + w - 3, baseY - h + 1.5, 2, h - 3, c.darker(0.18));
        x += w;
        // Now and then a book leans on its neighbour.
        if (rng.unit() < 0.08 && x < x1 - 30) {
            const double lh = maxHeight * rng.range(0.7, 0.9);
            const double lw = rng.range(9, 13);
            const Color lc = rng.pick(colors);
            // How far the top shifts to the right of the foot. With lh 80 it is 33.6 px, and x
            // then moves past the top corner so the next upright book does not cut through the
            // slanted one.
            const double lean = lh * 0.42;
            out += inkedPolygon({{x, baseY}, {x + lw, baseY}, {x + lw + lean, baseY - lh * 0.9}, {x + lean, baseY - lh * 0.92}}, lc, kThin);
            x += lw + lean + 1;
        }
    }
    return out;
}

// Stacks upwards: y is the top of the pile so far and the base of the next book. A pile of 5 ends
// up between 40 and 65 px high. Zero or fewer books give an empty string.
std::string bookPile(double cx, double baseY, int count, Rng& rng, const std::vector<Color>& colors, double width) {
    std::string out;
    double y = baseY;
    for (int i = 0; i < count; ++i) {
        const double w = width * rng.range(0.8, 1.05);
        const double h = rng.range(8, 13);
        const double off = rng.range(-6, 6);
        const Color c = rng.pick(colors);
        out += inkedRect(cx - w / 2 + off, y - h, w, h, c, kThin, 1.5);
        out += flatRect(cx - w / 2 + off + w - 8, y - h + 2, 5, h - 4, hex("#f1e8d2"));
        y -= h;
    }
    return out;
}

// The pot takes the lowest 0.42 of size and the foliage rises from its top edge, so the whole
// plant can stand taller than size. Leaves come first, and the pot and rim then cover where they
// meet.
std::string pottedPlant(double cx, double baseY, double size, const Color& pot, const Color& leaves, int kind) {
    std::string out;
    const double pw = size * 0.5;
    const double ph = size * 0.42;
    const double top = baseY - ph;
    out += shadowOval(cx, baseY, pw * 0.7, pw * 0.12);
    // Foliage behind the pot's rim.
    if (kind == 0) {  // broad leaves
        const double angles[] = {-70, -40, -15, 10, 35, 62, -90, 85};
        for (double a : angles) {
            // The cosine takes radians, so a * 0.05 is not the leaf's true angle but a way to vary
            // the lengths. The leaf at 10 degrees is about 0.72 of size long, the one at 62 only
            // 0.25.
            const double len = size * (0.5 + 0.25 * std::cos(a * 0.05));
            // The leaf is built upright with its foot at the origin, then rotated and only after
            // that moved to the pot, because the rightmost transform applies first. Swapping the
            // two would swing it around the picture's origin.
            out += group(ellipse(0, -len * 0.5, size * 0.11, len * 0.5, Style::outlined(leaves, kThin)) +
                             line(0, -len * 0.05, 0, -len * 0.9, leaves.darker(0.25), 1.4),
                         "translate(" + num(cx) + " " + num(top + 2) + ") rotate(" + num(a) + ")");
        }
    } else if (kind == 1) {  // a tall fern of thin fronds
        // Nine fronds fan from -68 to 68 degrees, shrinking from 0.95 of size in the middle to
        // 0.67 at the sides. Negative odd numbers leave a remainder of -1, which still counts as
        // true, so the two shades alternate right across the fan.
        for (int i = -4; i <= 4; ++i) {
            const double a = i * 17.0;
            const double len = size * (0.95 - std::abs(i) * 0.07);
            out += group(ellipse(0, -len * 0.5, size * 0.06, len * 0.5, Style::outlined(i % 2 ? leaves : leaves.darker(0.12), kThin)),
                         "translate(" + num(cx) + " " + num(top + 2) + ") rotate(" + num(a) + ")");
        }
    } else {  // a round bush
        out += circle(cx - size * 0.18, top - size * 0.18, size * 0.24, Style::outlined(leaves.darker(0.1), kThin));
        out += circle(cx + size * 0.18, top - size * 0.2, size * 0.24, Style::outlined(leaves.darker(0.05), kThin));
        out += circle(cx, top - size * 0.34, size * 0.27, Style::outlined(leaves, kThin));
        out += circle(cx - size * 0.08, top - size * 0.44, size * 0.08, Style::filled(leaves.lighter(0.2)));
    }
    out += inkedPolygon({{cx - pw / 2, top}, {cx + pw / 2, top}, {cx + pw * 0.38, baseY}, {cx - pw * 0.38, baseY}}, pot, kLine);
    out += flatPolygon({{cx + pw * 0.15, top + 2}, {cx + pw / 2 - 2, top + 2}, {cx + pw * 0.38 - 2, baseY - 2}, {cx + pw * 0.1, baseY - 2}},
                pot.darker(0.2));
    out += inkedRect(cx - pw / 2 - 3, top - 5, pw + 6, 9, pot.lighter(0.1), kThin, 2);
    return out;
}

// The lamp is exactly size tall from baseY. For size 100 the shade covers heights 54 to 100, the
// body ends at 52 and the strip of light spans 48 to 54, which bridges the gap between body and
// shade.
std::string tableLamp(double cx, double baseY, double size, const Color& shade, const Color& base) {
    std::string out;
    const double baseW = size * 0.36;
    out += shadowOval(cx, baseY, baseW * 0.8, size * 0.04);
    out += inkedRect(cx - baseW / 2, baseY - size * 0.06, baseW, size * 0.06, base.darker(0.2), kThin, 2);
    out += inkedPath("M" + num(cx - baseW * 0.15) + " " + num(baseY - size * 0.06) + " Q" + num(cx - baseW * 0.55) + " " +
                     num(baseY - size * 0.3) + " " + num(cx - baseW * 0.08) + " " + num(baseY - size * 0.52) + " L" +
                     num(cx + baseW * 0.08) + " " + num(baseY - size * 0.52) + " Q" + num(cx + baseW * 0.55) + " " +
                     num(baseY - size * 0.3) + " " + num(cx + baseW * 0.15) + " " + num(baseY - size * 0.06) + " Z",
                 base, kThin);
    const double st = baseY - size;
    out += inkedPolygon({{cx - size * 0.2, st}, {cx + size * 0.2, st}, {cx + size * 0.34, st + size * 0.46}, {cx - size * 0.34, st + size * 0.46}},
                 shade, kThin);
    out += flatPolygon({{cx + size * 0.06, st + 2}, {cx + size * 0.19, st + 2}, {cx + size * 0.32, st + size * 0.44}, {cx + size * 0.1, st + size * 0.44}},
                shade.darker(0.12));
    out += flatPolygon({{cx - size * 0.3, st + size * 0.46}, {cx + size * 0.3, st + size * 0.46}, {cx + size * 0.26, st + size * 0.52},
                 {cx - size * 0.26, st + size * 0.52}},
                palette::lampLight, 0.6);
    return out;
}

// Only the pole stretches with height, while shade and foot keep fixed pixel sizes. The pole is
// height - 44 long, so height must exceed that. Its top ends 18 px above the shade's lower edge
// and is hidden because the shade is drawn over it.
std::string floorLamp(double cx, double baseY, double height, const Color& shade, const Color& metal) {
    std::string out;
    out += shadowOval(cx, baseY, 34, 7);
    out += inkedEllipse(cx, baseY - 4, 26, 7, metal.darker(0.2), kThin);
    out += inkedRect(cx - 3, baseY - height + 40, 6, height - 44, metal, kThin, 2);
    const double st = baseY - height;
    out += inkedPolygon({{cx - 30, st}, {cx + 30, st}, {cx + 46, st + 58}, {cx - 46, st + 58}}, shade, kLine);
    out += flatPolygon({{cx + 8, st + 2}, {cx + 28, st + 2}, {cx + 43, st + 56}, {cx + 14, st + 56}}, shade.darker(0.12));
    out += flatPolygon({{cx - 42, st + 58}, {cx + 42, st + 58}, {cx + 36, st + 64}, {cx - 36, st + 64}}, palette::lampLight, 0.6);
    return out;
}

std::string rug(const View& view, double cx, double nearY, double farY, double nearWidth, const Color& ground,
                const Color& border, const Color& pattern) {
    // The depth that takes the near edge back to farY. With nearY 720, farY 600 and vy 320 it is
    // 120 / 400 = 0.3. nearY must differ from vy.
    const double k = (nearY - farY) / (nearY - view.vy);
    auto far = [&](double x) { return view.toward(x, nearY, k); };
    auto quad = [&](double inset) {
        // An inset rug outline in perspective: inset is a fraction of the width.
        const double l = cx - nearWidth / 2 + nearWidth * inset;
        const double r = cx + nearWidth / 2 - nearWidth * inset;
        const double kNear = inset * 0.6;
        // Near and far edges move in by the same share of the rug's depth. For inset 0.2 and k =
        // 0.3 they sit at 0.036 and 0.264, which is 14.4 px from each end when nearY is 720 and vy
        // 320. An inset of 0.5 or more would make the sides meet or cross.
        const double kFar = k - inset * 0.6 * k;
        const auto nl = view.toward(l, nearY, kNear * k);
        const auto nr = view.toward(r, nearY, kNear * k);
        const auto fl = view.toward(l, nearY, kFar);
        const auto fr = view.toward(r, nearY, kFar);
        return Points{nl, nr, fr, fl};
    };
    std::string out;
    const auto fl = far(cx - nearWidth / 2);
    const auto fr = far(cx + nearWidth / 2);
    out += inkedPolygon({{cx - nearWidth / 2, nearY}, {cx + nearWidth / 2, nearY}, fr, fl}, border, kLine);
    out += inkedPolygon(quad(0.05), ground, kThin);
    // The pattern colour survives only as a band, because the next quad covers its middle.
    out += inkedPolygon(quad(0.2), pattern, kThin);
    out += inkedPolygon(quad(0.3), ground.lighter(0.08), 0);
    // Fringe on the near edge.
    for (double x = cx - nearWidth / 2 + 6; x < cx + nearWidth / 2 - 3; x += 9)
        out += line(x, nearY + 1, x, nearY + 8, border.lighter(0.3), 2);
    return out;
}

// Angles run clockwise from twelve, hence sine for x and minus cosine for y, which grows
// downwards. Hours may be on a 24-hour scale, as 15 is just a full turn past 3.
std::string wallClock(double cx, double cy, double r, const Color& rim, double hours, double minutes) {
    std::string out;
    out += shadowOval(cx + 4, cy + 5, r, r, 0.16);
    out += inkedCircle(cx, cy, r, rim, kLine);
    out += inkedCircle(cx, cy, r * 0.8, palette::cream, kThin);
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        out += line(cx + std::sin(a) * r * 0.62, cy - std::cos(a) * r * 0.62, cx + std::sin(a) * r * 0.72,
                      cy - std::cos(a) * r * 0.72, palette::ink, i % 3 == 0 ? 2.4 : 1.2);
    }
    // The hour hand creeps with the minutes: 3 hours 30 gives 3.5 twelfths of a turn, or 105
    // degrees, while the minute hand points straight down. Pass whole hours, or the fraction is
    // counted on top of the minutes.
    const double ha = (hours + minutes / 60) * kPi / 6;
    const double ma = minutes * kPi / 30;
    out += line(cx, cy, cx + std::sin(ha) * r * 0.4, cy - std::cos(ha) * r * 0.4, palette::ink, 3);
    out += line(cx, cy, cx + std::sin(ma) * r * 0.6, cy - std::cos(ma) * r * 0.6, palette::ink, 2);
    out += inkedCircle(cx, cy, 2.5, palette::ink, 0);
    return out;
}

std::string vase(double cx, double baseY, double h, const Color& color, const Color& flowers) {
    std::string out;
    const double w = h * 0.42;
    out += shadowOval(cx, baseY, w * 0.6, 3);
    // Pure black serves as the signal for an empty vase, so black flowers cannot be drawn.
    if (flowers.r + flowers.g + flowers.b > 0) {
        for (int i = -2; i <= 2; ++i) {
            const double fx = cx + i * w * 0.32;
            // The middle flower stands highest and the others drop away to both sides. For h = 100
            // the heads sit 135, 123 and 111 px above the base. Stems start inside the vase, which
            // is drawn afterwards and hides their lower ends.
            const double fy = baseY - h - h * 0.35 + std::abs(i) * h * 0.12;
            out += line(cx + i * 2, baseY - h * 0.8, fx, fy, palette::leafDark, 2);
            out += circle(fx, fy, h * 0.12, Style::outlined(i % 2 ? flowers : flowers.lighter(0.25), kThin));
            out += circle(fx, fy, h * 0.04, Style::filled(palette::mustard));
        }
    }
    out += inkedPath("M" + num(cx - w * 0.22) + " " + num(baseY - h) + " L" + num(cx + w * 0.22) + " " + num(baseY - h) + " Q" +
                     num(cx + w * 0.1) + " " + num(baseY - h * 0.7) + " " + num(cx + w * 0.5) + " " + num(baseY - h * 0.4) +
                     " Q" + num(cx + w * 0.55) + " " + num(baseY) + " " + num(cx + w * 0.25) + " " + num(baseY) + " L" +
                     num(cx - w * 0.25) + " " + num(baseY) + " Q" + num(cx - w * 0.55) + " " + num(baseY) + " " +
                     num(cx - w * 0.5) + " " + num(baseY - h * 0.4) + " Q" + num(cx - w * 0.1) + " " + num(baseY - h * 0.7) +
                     " " + num(cx - w * 0.22) + " " + num(baseY - h) + " Z",
                 color, kThin);
    out += ellipse(cx - w * 0.22, baseY - h * 0.42, w * 0.07, h * 0.14, Style::filled(color.lighter(0.35)));
    return out;
}

// y is the shelf's upper surface, so it can be used directly as the baseY of whatever stands on
// it.
std::string wallShelf(double x, double y, double w, const Color& wood) {
    std::string out;
    out += flatRect(x + 6, y + 10, w, 8, rgb(0, 0, 0), 0.14);
    out += inkedRect(x, y, w, 10, wood, kLine, 1.5);
    out += flatRect(x + 2, y + 1.5, w - 4, 2.5, wood.lighter(0.25));
    // Subtracting the bracket's own 8 px keeps the margins equal: on a 100 px shelf the brackets
    // cover 15 to 23 and 77 to 85.
    for (double bx : {x + w * 0.15, x + w * 0.85 - 8}) {
        out += inkedPolygon({{bx, y + 10}, {bx + 8, y + 10}, {bx + 8, y + 30}}, wood.darker(0.2), kThin);
    }
    return out;
}

// h measures the glass alone, and the cap adds 4 px above it, which matters when fitting bottles
// under a shelf. The glint comes after the label and so crosses both.
std::string bottle(double cx, double baseY, double h, const Color& glass, const Color& label) {
    const double w = h * 0.34;
    std::string out;
    out += shadowOval(cx, baseY, w * 0.6, 3);
    out += inkedPath("M" + num(cx - w * 0.15) + " " + num(baseY - h) + " L" + num(cx + w * 0.15) + " " + num(baseY - h) + " L" +
                     num(cx + w * 0.15) + " " + num(baseY - h * 0.72) + " Q" + num(cx + w * 0.5) + " " + num(baseY - h * 0.62) +
                     " " + num(cx + w * 0.5) + " " + num(baseY - h * 0.45) + " L" + num(cx + w * 0.5) + " " + num(baseY) + " L" +
                     num(cx - w * 0.5) + " " + num(baseY) + " L" + num(cx - w * 0.5) + " " + num(baseY - h * 0.45) + " Q" +
                     num(cx - w * 0.5) + " " + num(baseY - h * 0.62) + " " + num(cx - w * 0.15) + " " + num(baseY - h * 0.72) + " Z",
                 glass, kThin);
    out += inkedRect(cx - w * 0.5, baseY - h * 0.38, w, h * 0.24, label, kThin);
    out += flatRect(cx - w * 0.34, baseY - h * 0.66, w * 0.1, h * 0.5, rgb(255, 255, 255), 0.3);
    out += inkedRect(cx - w * 0.18, baseY - h - 4, w * 0.36, 6, glass.darker(0.3), kThin, 1);
    return out;
}

// The lid rises 7 px above h and overlaps the glass by 2 px, so no gap shows between them.
std::string jar(double cx, double baseY, double w, double h, const Color& glass, const Color& lid) {
    std::string out;
    out += shadowOval(cx, baseY, w * 0.55, 3);
    out += inkedRect(cx - w / 2, baseY - h, w, h, glass, kThin, w * 0.18);
    out += flatRect(cx - w * 0.32, baseY - h * 0.8, w * 0.12, h * 0.6, rgb(255, 255, 255), 0.3);
    out += inkedRect(cx - w * 0.44, baseY - h - 7, w * 0.88, 9, lid, kThin, 2);
    return out;
}

std::string mug(double cx, double baseY, double size, const Color& color) {
    std::string out;
    out += shadowOval(cx, baseY, size * 0.45, 3);
    const double hx = cx + size * 0.35, hy = baseY - size * 0.45;
    out += ellipse(hx, hy, size * 0.17, size * 0.2, Style().withStroke(palette::ink, size * 0.14));
    // The handle is stroked twice on the same oval. The narrower coloured stroke leaves a rim of
    // ink on both sides, 1.4 px each for size 40. The body follows and covers the handle's inner
    // part.
    out += ellipse(hx, hy, size * 0.17, size * 0.2, Style().withStroke(color, size * 0.07));
    out += inkedRect(cx - size * 0.35, baseY - size * 0.85, size * 0.7, size * 0.85, color, kThin, size * 0.08);
    out += flatRect(cx + size * 0.12, baseY - size * 0.82, size * 0.16, size * 0.78, color.darker(0.15));
    return out;
}

// Slant pushes the top edge right and the bottom edge left by the same amount, so the centre stays
// at cx and the edges end up 2 * slant apart.
std::string sheet(double cx, double cy, double w, double h, double slant, const Color& paper, bool lines) {
    std::string out;
    const Points pts{{cx - w / 2 + slant, cy - h / 2}, {cx + w / 2 + slant, cy - h / 2}, {cx + w / 2 - slant, cy + h / 2},
                     {cx - w / 2 - slant, cy + h / 2}};
    out += shadowShape({{pts[0].first + 3, pts[0].second + 3}, {pts[1].first + 3, pts[1].second + 3},
                        {pts[2].first + 3, pts[2].second + 3}, {pts[3].first + 3, pts[3].second + 3}},
                       0.15);
    out += inkedPolygon(pts, paper, kThin);
    if (lines) {
        // Gives four lines, at 0.25, 0.43, 0.61 and 0.79 of the height. The shift s goes from
        // +slant at the top to -slant at the bottom, matching the sheet's sides, so the left
        // margin follows the paper's edge.
        for (double t = 0.25; t < 0.85; t += 0.18) {
            const double y = cy - h / 2 + h * t;
            const double s = slant * (1 - 2 * t);
            out += line(cx - w * 0.36 + s, y, cx + w * 0.3 + s, y, paper.darker(0.3), 1.3);
        }
    }
    return out;
}

// baseY is the bottom of the front face, while block() wants the top, hence baseY - h. The shadow
// is laid first so that the crate stands on it.
std::string crate(const View& view, double x, double baseY, double w, double h, double k, const Color& wood) {
    std::string out;
    out += shadowShape({{x - 4, baseY}, {x + w + 14, baseY}, {x + w + 6, baseY - 10}, {x + 4, baseY - 10}}, 0.2);
    out += block(view, x, baseY - h, w, h, k, wood);
    // Slats and a cross brace.
    const double slat = h / 3;
    for (int i = 1; i < 3; ++i) out += line(x + 2, baseY - h + slat * i, x + w - 2, baseY - h + slat * i, wood.darker(0.3), 2);
    out += inkedRect(x + 2, baseY - h + 2, 9, h - 4, wood.lighter(0.1), kThin);
    out += inkedRect(x + w - 11, baseY - h + 2, 9, h - 4, wood.lighter(0.1), kThin);
    out += line(x + 12, baseY - 4, x + w - 12, baseY - h + 4, wood.darker(0.25), 5);
    // The same brace again at half the width, leaving a dark edge of 1.25 px on each side. It
    // starts just inside the uprights, which end 11 px from the crate's sides.
    out += line(x + 12, baseY - 4, x + w - 12, baseY - h + 4, wood.lighter(0.05), 2.5);
    return out;
}

std::string cardboardBox(const View& view, double x, double baseY, double w, double h, double k, const Color& card) {
    std::string out;
    out += shadowShape({{x - 4, baseY}, {x + w + 14, baseY}, {x + w + 6, baseY - 10}, {x + 4, baseY - 10}}, 0.2);
    out += block(view, x, baseY - h, w, h, k, card);
    // The tape runs from 0.42 to 0.58 of the width, so it is centred, and the two thin lines below
    // trace its edges. It is placed on the front face only, 1 px below the top edge.
    out += flatRect(x + w * 0.42, baseY - h + 1, w * 0.16, h * 0.35, hex("#d9c79a"), 0.8);
    out += line(x + w * 0.42, baseY - h + 1, x + w * 0.42, baseY - h + h * 0.35, card.darker(0.25), 1);
    out += line(x + w * 0.58, baseY - h + 1, x + w * 0.58, baseY - h + h * 0.35, card.darker(0.25), 1);
    out += inkedRect(x + w * 0.12, baseY - h * 0.45, w * 0.3, h * 0.2, hex("#f2ead8"), 1.2);
    return out;
}

}  // namespace art::scene
