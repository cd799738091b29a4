// Case 8, the library: mahogany shelves to the ceiling on deep green walls, a library ladder,
// a tall curtained window, a reading table under a green lamp, a wing chair, a side table.
// `artgen OUT --tap-boxes` draws where its objects lie.

#include <tuple>

#include "Scenes.h"

namespace art::scene {

namespace {

// Eye height is y 320 and the wall meets the floor at y 480. The bookcases stand at y 492, so they
// recede 12 / 172, about 0.07, to reach the wall.
const View kView{512, 320, 480};
constexpr Color kWall = hex("#2f4a3a");
constexpr Color kMahogany = hex("#6e3a2a");
// The rest of the library's own colours, beside the house palette (Svg.h).
constexpr Color kBone = hex("#efe6d0");
constexpr Color kBrown = hex("#7a5238");
constexpr Color kConcrete = hex("#9a9484");
constexpr Color kDarkCoffee = hex("#5a3424");
constexpr Color kDarkLeaf = hex("#5f8f5a");
constexpr Color kDarkPine = hex("#2f5a3a");
constexpr Color kIce = hex("#dfeef4");
constexpr Color kLightCoffee = hex("#5a3a28");
constexpr Color kLightLeaf = hex("#6b8f5a");
constexpr Color kLightPine = hex("#2f7a4a");
constexpr Color kPine = hex("#3d6b4a");
constexpr Color kPlum = hex("#6b2a44");
constexpr Color kPowder = hex("#c8dde8");
constexpr Color kSmoke = hex("#f1e8d2");
constexpr Color kSteel = hex("#6a8fb0");
constexpr Color kTan = hex("#c9b48a");
constexpr Color kWine = hex("#7a2f2a");
// Shared by the three bookcases and the heap on the floor, so a colour changed here shows in both.
const std::vector<Color> kSpines = {palette::wine, palette::navy, kPine, palette::brass, kLightCoffee,
                                    palette::linen, kPlum, kBrown};

// A stretch of one shelf to keep free of books, in picture pixels and not relative to the
// bookcase.
struct Gap {
    // Compared for exact equality with the shelf's value, so it must be the same number as in the
    // bookcase's list. A gap that matches no shelf has no effect and gives no error.
    double shelf;  // the shelf's top, px
    double x0, x1;
};

// A bookcase from floor to `top`, its shelves' tops at `shelves`; books fill every shelf
// except the gaps, where an object lies.
std::string bookcase(double x, double w, double top, double bottom, const std::vector<double>& shelves, const std::vector<Gap>& gaps,
                     Rng& rng) {
    std::string out;
    out += shadowShape({{x + w, top + 10}, {x + w + 16, top + 20}, {x + w + 16, bottom - 6}, {x + w, bottom}}, 0.2);
    out += block(kView, x, top, w, bottom - top, kView.depthTo(bottom), kMahogany);
    out += inkedRect(x + 12, top + 14, w - 24, bottom - top - 34, kMahogany.darker(0.45), kThin);
    // The underside of whatever is above the current shelf: the case's inner top at first, then
    // the previous board. Shelves must be listed from top to bottom, because the book height is
    // the distance from here less 6 px. With top 40, the shelf at 110 allows 110 - 54 - 6 = 50 px;
    // out of order, the height would turn negative.
    double above = top + 14;
    for (double s : shelves) {
        // The stretches still to be filled, at first the whole shelf inside the sides. Each
        // matching gap is cut out of all of them, so several gaps on a shelf, even overlapping
        // ones, work. For the first bookcase 154 to 378 with a gap from 222 to 308 becomes 154 to
        // 222 and 308 to 378.
        std::vector<std::pair<double, double>> runs{{x + 14, x + w - 14}};
        for (const Gap& g : gaps) {
            if (g.shelf != s) continue;
            std::vector<std::pair<double, double>> cut;
            for (const auto& [a, b] : runs) {
                // The gap misses this stretch or only touches its end, so the stretch is kept
                // whole.
                if (g.x1 <= a || g.x0 >= b) {
                    cut.push_back({a, b});
                    continue;
                }
                // Keeps what is left on either side of the gap. A gap that covers the stretch
                // completely keeps neither part.
                if (g.x0 > a) cut.push_back({a, g.x0});
                if (g.x1 < b) cut.push_back({g.x1, b});
            }
            runs = cut;
        }
        for (const auto& [a, b] : runs)
            if (b - a > 10) out += books(a, b, s, s - above - 6, rng, kSpines, 0.06);
        // The board follows its books, so its outline lies over their feet.
        out += inkedRect(x + 10, s, w - 20, 8, kMahogany.lighter(0.1), kThin);
        above = s + 8;
    }
    out += inkedRect(x - 6, top - 12, w + 12, 16, kMahogany.lighter(0.12), kLine, 2);
    out += flatRect(x - 4, top - 8, w + 8, 3, kMahogany.lighter(0.4));
    // Painted last because it overlaps the lowest board. In the two cases with a shelf at 476 the
    // plinth's top is also 476, so those books stand directly on it.
    out += inkedRect(x, bottom - 16, w, 16, kMahogany.darker(0.15), kLine);
    return out;
}

std::string walls() {
    std::string out;
    out += flatRect(0, 0, 1024, 480, kWall);
    for (double x = 0; x < 1024; x += 40) out += flatRect(x, 0, 18, 480, kWall.lighter(0.04));
    // Starts 4 px outside the picture and ends 4 px beyond it, so only the moulding's lower
    // outline is visible.
    out += inkedRect(-4, -4, 1032, 22, kMahogany, kLine);
    out += skirting(0, 1024, 486, 16, kMahogany);
    return out;
}

std::string tallWindow(std::string& sketch) {
    std::string out;
    out += window(sketch, 652, 70, 116, 330, palette::cream, kSteel, kPowder, 2, 4);
    // The arched head peaks at y 60, halfway between its ends at 100 and the control point at 20,
    // which is 10 px above the window's top.
    out += inkedPath("M652 100 Q710 20 768 100Z", kPowder, kThin);
    out += flatPolygon({{656, 300}, {700, 250}, {740, 280}, {766, 260}, {766, 400}, {656, 400}}, kDarkLeaf, 0.8);
    out += curtain(618, 50, 50, 390, palette::leafDark, true);
    out += curtain(752, 50, 50, 390, palette::leafDark, false);
    // The rod comes last and reaches down to y 54, hiding the curtain tops that start at 50. The
    // curtains each cover 16 px of the window.
    out += inkedRect(606, 40, 208, 14, palette::brass, kThin, 6);
    return out;
}

std::string ladder() {
    std::string out;
    out += shadowOval(150, 608, 40, 6);
    for (const auto& [x0, x1] : {std::pair{112.0, 178.0}, {150.0, 216.0}}) {
        out += line(x0, 606, x1, 60, palette::ink, 9);
        out += line(x0, 606, x1, 60, palette::woodMid, 5);
    }
    // Eleven rungs, at t 0.06 to 0.96 of the way up. Both rails lean 66 px to the right over their
    // height, so the rungs stay level and 38 px long; the first is at y 573.2, from x 116 to 154.
    // If a rail's ends move, the 66, 112 and 150 here must follow.
    for (double t = 0.06; t < 1; t += 0.09) {
        const double y = 606 - (606 - 60) * t;
        out += line(112 + 66 * t, y, 150 + 66 * t, y, palette::ink, 6);
        out += line(112 + 66 * t, y, 150 + 66 * t, y, palette::woodPale, 3);
    }
    out += inkedCircle(178, 56, 6, palette::brass, 1.2) + inkedCircle(216, 56, 6, palette::brass, 1.2);
    return out;
}

std::string globe() {
    std::string out;
    out += shadowOval(70, 572, 40, 7);
    out += line(44, 570, 70, 530, palette::ink, 6) + line(96, 570, 70, 530, palette::ink, 6);
    // The wood of both legs is laid on after the ink of both, so where they meet at (70, 530) no
    // outline of one crosses the other.
    out += line(44, 570, 70, 530, palette::woodDark, 3) + line(96, 570, 70, 530, palette::woodDark, 3);
    out += inkedRect(66, 504, 8, 30, palette::woodDark, kThin);
    // Covers the upper 4 px of the post, so the ball sits on it without a gap. The brass ring,
    // radius 44, runs 6 px outside the ball's edge.
    out += inkedCircle(70, 470, 38, kTan, kLine);
    out += inkedPath("M46 452 Q58 440 70 450 Q78 460 66 472 Q54 478 48 468Z", kLightLeaf, kThin);
    out += inkedPath("M80 474 Q96 470 100 486 Q92 500 80 494Z", kLightLeaf, kThin);
    out += ellipse(70, 470, 44, 44, Style().withStroke(palette::brass, 3));
    return out;
}

std::string readingTable(std::string& sketch) {
    std::string out;
    const double x = 246, w = 340, top = 460;
    out += shadowOval(x + w / 2, 642, w / 2 + 10, 14, 0.3);
    for (double lx : {x + 16.0, x + w - 30.0}) out += inkedRect(lx, top + 14, 14, 170, kMahogany, kLine, 2);
    out += inkedRect(x + 8, top + 14, w - 16, 26, kMahogany.darker(0.1), kLine);
    out += block(kView, x, top, w, 14, 0.12, kMahogany.lighter(0.05));
    // About 443, so the tabletop is a band from y 443 to 460. The inlay, book and lamp foot are
    // placed within it from `top` and `back`.
    const double back = blockBackY(kView, top, 0.12);
    out += inkedPolygon({{x + 20, top - 2}, {x + w - 20, top - 2}, {x + w - 28, back + 3}, {x + 28, back + 3}}, kDarkPine, kThin);
    // The lamp at the left, then the inkwell's place, an open book, a candlestick.
    out += inkedRect(282, top - 8, 34, 6, palette::brass, kThin, 2);
    out += inkedRect(296, top - 52, 6, 46, palette::brass, kThin);
    out += inkedPath("M266 " + num(top - 48) + " Q266 " + num(top - 72) + " 299 " + num(top - 72) + " Q332 " + num(top - 72) + " 332 " + num(top - 48) + "Z",
                 kLightPine, kLine);
    out += line(270, top - 48, 328, top - 48, palette::lampLight, 3);
    // Lights what is already painted: the lamp, the table and the shelves behind it. The book and
    // candlestick come later and are not tinted.
    out += glow(sketch, 299, top - 30, 130, palette::lampLight, 0.4);
    out += inkedPolygon({{424, top - 4}, {482, top - 10}, {540, top - 4}, {536, back + 4}, {482, back}, {428, back + 4}}, palette::paper, kThin);
    out += line(482, top - 10, 482, back, palette::ink, 1.4);
    for (double ly = back + 6; ly < top - 10; ly += 3.5) {
        out += line(436, ly, 474, ly - 1, kConcrete, 0.8);
        out += line(490, ly - 1, 528, ly, kConcrete, 0.8);
    }
    out += sheet(452, top + 2, 40, 10, 2, kBone, false);
    out += inkedRect(554, top - 48, 8, 40, palette::cream, kThin, 2);
    out += inkedPolygon({{548, top - 4}, {568, top - 4}, {562, top - 10}, {554, top - 10}}, palette::brass, kThin);
    out += inkedPolygon({{558, top - 60}, {562, top - 52}, {558, top - 48}, {554, top - 52}}, palette::lampLight, 1);
    return out;
}

std::string wingChair() {
    std::string out;
    const Color leather = kWine;
    out += shadowOval(720, 664, 100, 12, 0.3);
    out += inkedPath("M646 600 L640 470 Q640 440 668 436 L772 436 Q800 440 800 470 L794 600Z", leather, kLine);
    // Five rows of six buttons. `by` / 24 is odd in the first row (456 / 24 = 19), which shifts it
    // 11 px, half the spacing, and every second row after it, giving the diamond pattern.
    for (double bx = 664; bx < 786; bx += 22)
        for (double by = 456; by < 560; by += 24) out += circle(bx + ((static_cast<int>(by) / 24) % 2) * 11, by, 2.2, Style::filled(leather.darker(0.35)));
    out += inkedPolygon({{654, 566}, {786, 566}, {796, 592}, {644, 592}}, leather.lighter(0.15), kLine);
    out += inkedRect(640, 590, 160, 50, leather.darker(0.05), kLine, 6);
    // The arms follow the seat and overlap it by 18 px on each side, so they seem to stand in
    // front of it.
    out += inkedRect(618, 520, 40, 120, leather.lighter(0.04), kLine, 16);
    out += inkedRect(782, 520, 40, 120, leather.lighter(0.04), kLine, 16);
    return out;
}

std::string sideTable() {
    std::string out;
    // The table reaches x 1034, so its right end runs 10 px out of the picture.
    const double x = 924, w = 110, top = 449;
    out += shadowOval(980, 612, 60, 8, 0.25);
    for (double lx : {x + 8.0, x + w - 20.0}) out += inkedRect(lx, top + 12, 12, 150, kMahogany, kLine, 2);
    out += block(kView, x + 4, 580, w - 8, 8, 0.05, kMahogany.lighter(0.05));
    out += block(kView, x, top, w, 12, 0.08, kMahogany.lighter(0.08));
    // A cup and saucer at the table's left end.
    out += inkedEllipse(938, top - 2, 14, 3.5, palette::cream, kThin);
    out += inkedRect(930, top - 16, 16, 13, palette::cream, kThin, 3);
    return out;
}

// The pieces' feet, at y 170, lie in front of the middle bookcase's cornice, which spans 160 to
// 176. They must be painted after it and moved by hand if that case changes height.
std::string bookcaseTops() {
    std::string out;
    // A bust at the left of the middle bookcase, a globe of brass rings at the right.
    out += inkedPolygon({{446, 170}, {474, 170}, {470, 160}, {450, 160}}, palette::stone, kThin);
    out += inkedPath("M444 160 Q444 138 460 134 Q476 138 476 160Z", palette::stone, kThin);
    out += inkedCircle(460, 122, 13, palette::stone, kThin);
    out += inkedCircle(594, 144, 20, palette::brass.darker(0.1), kThin);
    out += ellipse(594, 144, 24, 9, Style().withStroke(palette::brass, 3));
    out += inkedPolygon({{582, 170}, {606, 170}, {600, 164}, {588, 164}}, palette::woodDark, kThin);
    return out;
}

std::string floorBooks(Rng& rng) {
    std::string out;
    // Books pulled down and left in a heap by the ladder.
    out += bookPile(206, 628, 4, rng, kSpines, 64);
    // The book is drawn around (0, 0) together with its pale strip, so both tilt as one before
    // being moved to the floor.
    out += group(inkedRect(-30, -8, 60, 16, palette::wine, kThin, 2) + flatRect(22, -6, 6, 12, kSmoke), "translate(110 640) rotate(-12)");
    return out;
}

}  // namespace

// Pieces are painted from back to front: the right-hand bookcase, for instance, must cover part of
// the curtain beside it. One generator serves the floor, the three bookcases and the heap in turn,
// so a changed number of draws in one alters all those after it.
void drawLibrary(std::string& sketch) {
    Rng rng(8);
    sketch += walls();
    sketch += plankFloor(kView, kDarkCoffee, 26, rng);
    sketch += flatRect(0, 480, 1024, 40, rgb(0, 0, 0), 0.2);
    // The rug's far edge, y 520, is where the shadow at the wall's foot ends, so the two meet
    // without overlapping.
    sketch += rug(kView, 420, 700, 520, 640, palette::navy, palette::wine, palette::brass);
    sketch += tallWindow(sketch);
    // Lists the shelves downwards, then the gaps: x 222 to 308 on the shelf at 182, and 218 to 284
    // on the one at 335.
    sketch += bookcase(140, 252, 40, 492, {110, 182, 258, 335, 410, 476}, {{182, 222, 308}, {335, 218, 284}}, rng);
    sketch += bookcase(430, 184, 172, 492, {250, 330, 410, 476}, {}, rng);
    sketch += bookcase(806, 208, 40, 492, {120, 200, 297, 380, 470}, {{297, 874, 944}}, rng);
    sketch += bookcaseTops();
    sketch += ladder();
    sketch += globe();
    sketch += readingTable(sketch);
    sketch += wingChair();
    sketch += sideTable();
    sketch += floorBooks(rng);
    // Pale light from the window, as wide as the window at the wall and spreading forward. It lies
    // over the wing chair as well as the floor.
    sketch += flatPolygon({{652, 480}, {768, 480}, {860, 700}, {620, 700}}, kIce, 0.06);
    sketch += vignette(sketch, 0.5);
}

}  // namespace art::scene
