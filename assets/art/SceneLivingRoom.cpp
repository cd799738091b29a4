// Case 1, the living room: teal striped walls over cream panelling, a bookcase, a tall window,
// the fireplace under a portrait, a mustard sofa under a wall shelf, a leather armchair, and a
// coffee table on a red rug. `artgen OUT --tap-boxes` draws where its objects lie.

#include <tuple>

#include "Scenes.h"

namespace art::scene {

namespace {

// Draws the living room as SVG text: drawLivingRoom at the end appends one string after another to
// the caller's sketch, and later text paints over earlier text, so call order is depth order. Each
// helper before it returns one piece of furniture or wall in absolute picture coordinates, on a
// picture 1024 units wide. The helpers share no mutable state except the random stream that
// bookcase takes by reference. kView gives floor, rug and boxes one common perspective; its 440 is
// also the height at which the wall panelling stops (330 + 110), so the two must change together.
const View kView{512, 310, 440};
// The rest of the living room's own colours, beside the house palette (Svg.h).
constexpr Color kBone = hex("#e8e1d3");
constexpr Color kBronze = hex("#8a5a34");
constexpr Color kClay = hex("#b07a48");
constexpr Color kDarkBrown = hex("#7a4a2e");
constexpr Color kDarkMud = hex("#6b5a44");
constexpr Color kDarkPine = hex("#3d5a3a");
constexpr Color kDarkSmoke = hex("#d8e4ea");
constexpr Color kDarkSoot = hex("#2a2024");
constexpr Color kDarkSteel = hex("#6a8fb0");
constexpr Color kEarth = hex("#55473a");
constexpr Color kGrass = hex("#7aa35a");
constexpr Color kIce = hex("#e2eef0");
constexpr Color kLightBrown = hex("#7a5230");
constexpr Color kLightMud = hex("#7b5c3e");
constexpr Color kLightPine = hex("#3f5a3c");
constexpr Color kLightSmoke = hex("#ece6d8");
constexpr Color kLightSoot = hex("#2a2a2a");
constexpr Color kLightSteel = hex("#8899a6");
constexpr Color kLinen = hex("#f4efe4");
constexpr Color kMud = hex("#7a5a3a");
constexpr Color kMushroom = hex("#b8ae9c");
constexpr Color kOrange = hex("#e07a3a");
constexpr Color kPebble = hex("#8b8581");
constexpr Color kPowder = hex("#b9d4d8");
constexpr Color kSky = hex("#9fc8df");

// Built from back to front: stripes, diamonds, panelling, then the rail and cornice over the
// joins. The diamonds step by 52, the same figure passed to stripes(), so a new stripe pitch needs
// the same step here or they drift off their stripes.
std::string wall() {
    std::string out;
    out += stripes(0, 0, 1024, 330, palette::teal, palette::teal.lighter(0.07), 52, 22);
    // A small damask diamond in each pale stripe.
    for (double x = 15 + 11; x < 1024; x += 52)
        for (double y = 44; y < 320; y += 46) out += flatPolygon({{x, y - 7}, {x + 5, y}, {x, y + 7}, {x - 5, y}}, palette::teal.darker(0.1), 0.6);
    // Cream panelling below the dado rail.
    out += flatRect(0, 330, 1024, 110, palette::linen);
    // Panels are 104 wide on a pitch of 124, which leaves gaps of 20. The last one starts at 1004
    // and simply runs past the right edge.
    for (double x = 12; x < 1024; x += 124) {
        out += inkedRect(x, 346, 104, 78, palette::linen.darker(0.04), kThin, 3);
        out += flatRect(x + 3, 349, 98, 3, palette::linen.lighter(0.5));
    }
    // The rail covers 322 to 334 and so hides the seam at 330 between wallpaper and panelling.
    // Starting at -4 with a width of 1032 pushes its end outlines outside the picture; the cornice
    // does the same.
    out += inkedRect(-4, 322, 1032, 12, palette::cream, kLine, 2);
    out += flatRect(0, 334, 1024, 6, rgb(0, 0, 0), 0.1);
    // The cornice, with its shadow on the wall.
    out += flatRect(0, 22, 1024, 10, rgb(0, 0, 0), 0.14);
    out += inkedRect(-4, -4, 1032, 26, palette::cream, kLine);
    out += flatRect(0, 12, 1024, 4, palette::cream.darker(0.12));
    out += skirting(0, 1024, 446, 18, palette::cream.darker(0.05));
    return out;
}

// The depth handed to block() is derived from bottom, so moving the foot of the case also changes
// how deep it looks. Spines are drawn from the caller's generator, and every shelf uses it in
// turn, so a change to one shelf can alter the books on those after it.
std::string bookcase(Rng& rng) {
    std::string out;
    const double x = 36, top = 158, w = 186, bottom = 452;
    const double k = kView.depthTo(bottom);
    out += shadowShape({{x + w, top + 10}, {x + w + 22, top + 18}, {x + w + 22, bottom - 8}, {x + w, bottom}}, 0.16);
    out += block(kView, x, top, w, bottom - top, k, palette::woodDark);
    out += inkedRect(x - 6, top - 2, w + 12, 14, palette::woodDark.lighter(0.1), kLine, 2);  // the cornice
    out += inkedRect(x + 12, top + 22, w - 24, bottom - top - 44, palette::woodDeep, kThin);
    const std::vector<Color> spines = {palette::wine, palette::navy, palette::mustard, palette::tealDark, kLightMud, palette::cream, kDarkPine};
    // Shelf heights come out as 250, 318, 386 and 430. The last is tied to bottom, not top, and
    // meets the lower edge of the dark inset, which runs from 180 to 430.
    const double shelves[] = {top + 92, top + 160, top + 228, bottom - 22};
    double above = top + 22;
    for (double s : shelves) {
        // The fourth argument is the gap above this shelf less 8. On the first shelf that is 250 -
        // 180 - 8 = 62; above then becomes 258, so the second gets 318 - 258 - 8 = 52, and the low
        // bottom shelf only 28.
        out += books(x + 14, x + w - 14, s, s - above - 8, rng, spines, 0.1);
        out += inkedRect(x + 10, s, w - 20, 8, palette::woodDark.lighter(0.08), kThin);
        above = s + 8;
    }
    out += inkedRect(x, bottom - 14, w, 14, palette::woodDark.darker(0.1), kLine);  // plinth
    // On top: a candlestick at the left, books at the right; the middle is left to lie on.
    out += inkedRect(46, top - 40, 8, 36, palette::cream, kThin, 2);
    out += inkedPolygon({{43, top - 4}, {57, top - 4}, {53, top - 10}, {47, top - 10}}, palette::brass, kThin);
    out += inkedPolygon({{50, top - 52}, {54, top - 44}, {50, top - 40}, {46, top - 44}}, palette::lampLight, 1);
    // A generator of its own keeps this pile the same however many numbers the shelves below have
    // used up.
    Rng pile(7);
    out += bookPile(176, top - 2, 3, pile, {palette::navy, palette::wine, kLightMud}, 58);
    out += inkedCircle(176, top - 48, 13, kDarkSteel, kThin);  // a small globe on the pile
    // The band runs from 163 to 189, exactly the globe's width (176 plus or minus 13). Its control
    // point is 6 lower, so the curve dips 3 in the middle.
    out += path("M163 " + num(top - 48) + " Q176 " + num(top - 42) + " 189 " + num(top - 48),
                Style().withStroke(kGrass, 3));
    return out;
}

std::string fireplace() {
    std::string out;
    const double x = 330, w = 220, shelf = 332;
    const double k = kView.depthTo(458);
    const Color marble = kBone;
    out += block(kView, x + 10, shelf + 14, w - 20, 458 - shelf - 14, k, marble);
    // The firebox: soot, grate, logs, grey ash.
    out += inkedRect(x + 50, shelf + 44, w - 100, 458 - shelf - 52, kDarkSoot, kLine, 4);
    // The arch is made by painting marble back over the square top of the soot. The curve's ends
    // are at 402 and its control point at 366, so its crown is at 384: the marble is 8 deep in the
    // centre and 26 at the sides.
    out += inkedPath("M" + num(x + 50) + " " + num(shelf + 70) + " Q" + num(x + w / 2) + " " + num(shelf + 34) + " " + num(x + w - 50) + " " +
                     num(shelf + 70) + " L" + num(x + w - 50) + " " + num(shelf + 44) + " L" + num(x + 50) + " " + num(shelf + 44) + "Z",
                 marble, kThin);
    out += inkedEllipse(x + w / 2, 440, 60, 8, kPebble, kThin);
    // The logs are drawn around their own origin and then placed. The rotation applies before the
    // translation, so they tilt about their centre at (440, 432) and not about the picture's
    // corner.
    out += group(inkedRect(-44, -8, 88, 16, palette::woodDark, kThin, 7) + inkedRect(-38, -20, 76, 14, palette::woodMid, kThin, 7),
                 "translate(" + num(x + w / 2) + " 432) rotate(-4)");
    out += flatRect(x + w / 2 - 30, 426, 10, 6, kOrange, 0.8);
    // The grate comes after the logs so that its bars stand in front of them. The test is <=
    // because the bars run from 400 in steps of 16 and the last falls exactly on 480, which keeps
    // the row symmetrical.
    for (double gx = x + 70; gx <= x + w - 70; gx += 16) out += line(gx, 442, gx, 452, palette::ink, 3);
    out += line(x + 64, 446, x + w - 64, 446, palette::ink, 3);
    // Pillars and the mantel shelf.
    for (double px : {x + 14, x + w - 42}) {
        out += inkedRect(px, shelf + 16, 28, 458 - shelf - 16, marble.lighter(0.2), kLine);
        out += flatRect(px + 18, shelf + 20, 6, 458 - shelf - 26, marble.darker(0.08));
    }
    // The mantel spans 332 to 348, and the pillars start at 348, so they meet without a gap. It
    // overhangs the body by 10 on each side.
    out += block(kView, x, shelf, w, 16, 0.08, marble.lighter(0.15));
    out += flatRect(x + 4, shelf + 16, w - 8, 6, rgb(0, 0, 0), 0.12);
    // The hearth.
    out += block(kView, x - 10, 456, w + 20, 12, 0.05, kMushroom);
    // On the mantel: a candle at the left, a clock and a small vase at the right.
    out += inkedRect(352, shelf - 44, 9, 40, palette::cream, kThin, 2);
    out += inkedPolygon({{348, shelf - 4}, {365, shelf - 4}, {361, shelf - 10}, {352, shelf - 10}}, palette::brass, kThin);
    out += inkedPolygon({{356, shelf - 56}, {360, shelf - 48}, {356, shelf - 44}, {352, shelf - 48}}, palette::lampLight, 1);
    // The clock case has its sides at 302 and a control point at 274, so its arch peaks at 288.
    // The dial is centred on 496, midway between the sides at 476 and 516.
    out += inkedPath("M476 " + num(shelf) + " L476 " + num(shelf - 30) + " Q496 " + num(shelf - 58) + " 516 " + num(shelf - 30) + " L516 " +
                     num(shelf) + "Z",
                 palette::woodDark, kLine);
    out += wallClock(496, shelf - 30, 13, palette::brass, 11, 35);
    out += vase(535, shelf, 26, palette::tealDark, rgb(0, 0, 0));
    return out;
}

// Takes the picture itself because window() wants it, while the other helpers just return text.
// Draws in the order glass, garden, curtains, rod, so that the curtains cover the side edges of
// the garden and the rod covers the curtain tops.
std::string sashWindow(std::string& sketch) {
    std::string out;
    out += window(sketch, 246, 90, 78, 196, palette::cream, kSky, kIce, 2, 3);
    // The garden beyond: a treetop in the lower panes.
    out += flatPolygon({{248, 286}, {248, 230}, {262, 214}, {282, 222}, {300, 206}, {322, 224}, {322, 286}}, kGrass, 0.9);
    // The curtains mirror each other about x = 285, the middle of the window. Each overlaps the
    // opening by 10: the left one ends at 256 where the window starts at 246.
    out += curtain(222, 80, 34, 240, palette::wine, true);
    out += curtain(314, 80, 34, 240, palette::wine, false);
    out += inkedRect(214, 72, 142, 10, palette::brass, kThin, 4);
    out += inkedCircle(214, 77, 7, palette::brass, kThin);
    out += inkedCircle(356, 77, 7, palette::brass, kThin);
    return out;
}

// The number 160 is both the shelf's height and the base line of the vase, candlestick and books,
// so all of them have to move together. The pile's fixed seed keeps it independent of the room's
// generator.
std::string shelfWall() {
    std::string out;
    out += painting(700, 200, 84, 100, palette::brass, 4, 3);
    out += painting(800, 196, 90, 70, palette::woodDark, 0, 5);
    out += wallShelf(690, 160, 204, palette::woodDark);
    out += vase(716, 160, 34, palette::rust, rgb(0, 0, 0));
    out += inkedRect(838, 124, 8, 32, palette::cream, kThin, 2);
    out += inkedPolygon({{833, 160}, {851, 160}, {846, 150}, {838, 150}}, palette::brass, kThin);
    out += inkedPolygon({{842, 112}, {846, 120}, {842, 124}, {838, 120}}, palette::lampLight, 1);
    Rng rng(31);
    out += bookPile(872, 160, 2, rng, {palette::navy, palette::mustard}, 40);
    return out;
}

std::string sideTable() {
    std::string out;
    out += shadowOval(610, 468, 48, 8);
    out += inkedRect(604, 388, 12, 70, palette::woodDark, kLine);
    out += inkedPolygon({{580, 470}, {640, 470}, {624, 456}, {596, 456}}, palette::woodDark, kLine);
    out += inkedEllipse(610, 384, 64, 12, palette::woodMid, kLine);
    // The table's thickness is an illusion of stacked ellipses. This dark one reaches down to 398
    // and the top drawn after it only to 393, which leaves a dark rim of 5 at the front.
    out += inkedEllipse(610, 388, 64, 10, palette::woodDark, 0);
    out += inkedEllipse(610, 382, 64, 11, palette::woodMid, kLine);
    out += inkedEllipse(598, 382, 40, 7, kLinen, kThin);  // a lace doily
    out += tableLamp(652, 380, 70, palette::cream, palette::tealDark);
    return out;
}

// Painted from the back forward: backrest, loose cushions, seat, front, arms, feet. The arms have
// to follow the seat because they overlap it.
std::string sofa() {
    std::string out;
    const double x = 668, w = 206;
    const Color cloth = palette::mustard;
    out += shadowOval(x + w / 2, 512, w / 2 + 10, 10, 0.25);
    out += inkedRect(x + 18, 352, w - 36, 92, cloth.darker(0.06), kLine, 16);
    out += line(x + w / 2, 360, x + w / 2, 436, cloth.darker(0.25), 2);
    // Cushions against the back.
    out += group(inkedRect(-26, -24, 52, 48, palette::tealDark, kThin, 12) + circle(0, 0, 4, Style::filled(palette::teal.lighter(0.2))),
                 "translate(" + num(x + 58) + " 414) rotate(-10)");
    out += group(inkedRect(-24, -22, 48, 44, palette::wine, kThin, 12), "translate(" + num(x + w - 54) + " 416) rotate(8)");
    // Each seat cushion is 206 / 2 - 28 = 75 wide. They cover 694 to 769 and 773 to 848, leaving a
    // gap of 4 about the centre line at 771; the arms later hide the outer 8 of each.
    out += inkedRect(x + 26, 432, w / 2 - 28, 28, cloth.lighter(0.08), kLine, 8);
    out += inkedRect(x + w / 2 + 2, 432, w / 2 - 28, 28, cloth.lighter(0.08), kLine, 8);
    out += inkedRect(x + 10, 456, w - 20, 40, cloth.darker(0.12), kLine, 6);
    for (double ax : {x, x + w - 34}) {
        out += inkedRect(ax, 404, 34, 96, cloth, kLine, 14);
        out += flatRect(ax + 22, 410, 6, 84, cloth.darker(0.15));
    }
    for (double lx : {x + 16, x + w - 24}) out += inkedRect(lx, 496, 8, 12, palette::woodDeep, kThin, 2);
    return out;
}

// Uses fixed coordinates throughout, so the chair cannot be moved by changing one value. The arms
// go on after the back and seat and hide their outer edges.
std::string armchair() {
    std::string out;
    const Color leather = kDarkBrown;
    out += shadowOval(928, 612, 98, 14, 0.28);
    // Tufted back.
    out += inkedPath("M846 520 L846 420 Q846 388 880 386 L976 386 Q1010 388 1010 420 L1010 520Z", leather.darker(0.05), kLine);
    for (double bx = 872; bx < 1000; bx += 28)
        for (double by = 408; by < 500; by += 30) {
            // Alternate rows shift by half the spacing of 28 to make a diamond pattern. The rows
            // at 408, 438, 468 and 498 divide by 30 to 13, 14, 15 and 16, so the first and third
            // move by 14. The cast is needed because % does not accept a double.
            out += circle(bx + ((static_cast<int>(by) / 30) % 2) * 14, by, 2.6, Style::filled(leather.darker(0.35)));
        }
    // The seat, seen from a little above.
    out += inkedPolygon({{864, 512}, {992, 512}, {1002, 536}, {856, 536}}, leather.lighter(0.18), kLine);
    out += inkedRect(852, 534, 154, 50, leather, kLine, 6);
    out += line(928, 538, 928, 580, leather.darker(0.3), 2);
    // The rolled arms.
    out += inkedRect(830, 466, 40, 124, leather.lighter(0.04), kLine, 16);
    // This arm is 36 wide against 40 for the left one, which makes it end exactly at the picture's
    // edge, 988 + 36 = 1024.
    out += inkedRect(988, 466, 36, 124, leather.lighter(0.04), kLine, 16);
    out += inkedEllipse(850, 470, 20, 12, leather.lighter(0.2), kLine);
    out += inkedEllipse(1006, 470, 18, 12, leather.lighter(0.2), kLine);
    for (double lx : {846.0, 1004.0}) out += inkedRect(lx - 5, 588, 10, 20, palette::woodDeep, kThin, 2);
    return out;
}

// The legs start at 584 while the slab reaches 586, so the slab must be drawn after them to cover
// their tops. The newspaper and books follow the slab because they lie on it.
std::string coffeeTable() {
    std::string out;
    out += shadowOval(540, 640, 138, 14, 0.22);
    for (double lx : {436.0, 636.0}) out += inkedRect(lx, 584, 14, 60, palette::woodDark, kLine, 2);
    out += inkedRect(446, 612, 186, 10, palette::woodDark.darker(0.1), kThin);  // the stretcher
    out += block(kView, 418, 574, 244, 12, 0.12, palette::woodMid);
    // A newspaper at the left, a pile of books at the right.
    out += sheet(452, 560, 54, 22, 8, kLightSmoke, true);
    Rng rng(12);
    out += bookPile(620, 572, 3, rng, {palette::tealDark, palette::wine, palette::cream}, 52);
    return out;
}

std::string logBasket() {
    std::string out;
    out += shadowOval(296, 478, 34, 6);
    // Three logs fan out around x = 296: at 290, 296 and 302, each 4 lower than the last, turned
    // by -12, -2 and 8 degrees. The basket is painted next and hides their lower parts.
    for (int i = 0; i < 3; ++i) {
        const double y = 440 + i * 4;
        out += group(inkedRect(-30, -7, 60, 14, i % 2 ? palette::woodMid : palette::woodLight, kThin, 7) +
                         inkedCircle(26, 0, 6, palette::woodPale, 1.2),
                     "translate(" + num(296 + (i - 1) * 6) + " " + num(y) + ") rotate(" + num(-12 + i * 10) + ")");
    }
    out += inkedPolygon({{266, 448}, {326, 448}, {320, 478}, {272, 478}}, palette::woodPale.darker(0.1), kLine);
    for (double y = 455; y < 476; y += 7) out += line(270, y, 322, y, palette::woodMid, 1.4);
    return out;
}

// The layers go body, rim, contents. The inner ellipse is smaller and has no outline, so a band of
// the lighter rim stays visible round it.
std::string dogBowl() {
    std::string out;
    out += shadowOval(890, 640, 40, 7);
    out += inkedPolygon({{856, 618}, {924, 618}, {914, 640}, {866, 640}}, palette::teal, kLine);
    out += inkedEllipse(890, 618, 34, 7, palette::teal.lighter(0.2), kLine);
    out += inkedEllipse(890, 619, 27, 4.5, kBronze, 0);
    out += text(890, 636, 12, "REX", Style::filled(palette::cream));
    return out;
}


std::string wellies() {
    std::string out;
    out += inkedPolygon({{78, 526}, {176, 526}, {186, 500}, {90, 500}}, kDarkMud, kLine);  // the boot mat
    for (double y = 506; y < 524; y += 6) out += line(90, y, 178, y, kEarth, 1.5);
    // Only the first element names std::pair; it fixes the element type of the whole list, which
    // lets the next be bare braces. The decimals matter there, since 104 and -4 would make it a
    // pair of ints.
    for (const auto& [x, lean] : {std::pair{104.0, -4.0}, {140.0, 5.0}}) {
        const Color boot = kLightPine;
        // Each boot is drawn with its sole on y = 0 and turned about that point, so it leans
        // without leaving the mat at 518. The angles -4 and 5 tip the two tops away from each
        // other.
        out += group(inkedPath("M-12 0 L-12 -52 Q-12 -58 -6 -58 L8 -58 Q12 -58 12 -52 L12 -14 Q24 -12 26 -4 L26 0 Z", boot, kLine) +
                         flatRect(-12, -6, 38, 6, kLightSoot) + line(-10, -50, 10, -50, boot.lighter(0.3), 2) +
                         flatRect(-9, -48, 4, 36, boot.lighter(0.2), 0.7),
                     "translate(" + num(x) + " 518) rotate(" + num(lean) + ")");
    }
    return out;
}

std::string pouffe() {
    std::string out;
    out += shadowOval(214, 626, 58, 10, 0.25);
    out += inkedRect(160, 574, 108, 48, palette::woodMid, kLine, 14);
    // The top is 54 either way from 214, the same 160 to 268 as the body, so it closes off the
    // body's upper edge without a step.
    out += inkedEllipse(214, 576, 54, 12, kClay, kLine);
    for (double x = 176; x < 260; x += 20) out += line(x, 590, x, 618, kLightBrown, 2);
    return out;
}

// The basket is laid out around x = 648 and the finished group is shifted by (-398, 15), which
// puts its foot at y = 545 near x = 250. Edit the shapes in the unshifted coordinates; the shadow
// moves with them.
std::string knittingBasket() {
    std::string out;
    const double dx = -398, dy = 15;
    out += shadowOval(648, 530, 34, 6);
    out += circle(634, 498, 13, Style::outlined(palette::rose, kThin));
    out += circle(656, 494, 12, Style::outlined(palette::teal.lighter(0.2), kThin));
    out += path("M626 494 q8 6 16 0 M648 490 q8 6 14 0", Style().withStroke(palette::rose.darker(0.2), 1.4));
    out += line(624, 470, 650, 504, palette::woodPale, 3);
    out += line(664, 470, 642, 504, palette::woodPale, 3);
    // The basket front comes after the wool and needles, so it hides the lower part of the balls
    // and the needle ends at 504, just under the rim at 500.
    out += inkedPolygon({{614, 500}, {682, 500}, {674, 530}, {622, 530}}, palette::woodPale.darker(0.1), kLine);
    for (double y = 507; y < 528; y += 7) out += line(618, y, 678, y, palette::woodMid, 1.4);
    return group(out, "translate(" + num(dx) + " " + num(dy) + ")");
}

std::string mirror() {
    std::string out;
    out += ellipse(596, 194, 52, 66, Style::filled(rgb(0, 0, 0)).withOpacity(0.14));
    // Frame and glass share a centre, and their radii differ by 10 both ways, which gives a frame
    // of even depth at top and sides. The shadow before it is the same ellipse moved by (6, 6).
    out += inkedEllipse(590, 188, 52, 66, palette::brass, kLine);
    out += inkedEllipse(590, 188, 42, 56, kPowder, kThin);
    out += flatPolygon({{566, 230}, {580, 236}, {612, 150}, {598, 144}}, rgb(255, 255, 255), 0.3);
    out += circle(590, 118, 6, Style::outlined(palette::brass, kThin));
    return out;
}

std::string toysAndPapers() {
    std::string out;
    // A magazine dropped by the rug's edge and a chewed toy bone.
    out += sheet(318, 620, 60, 36, 10, kDarkSmoke, false);
    // This block and the line under it are placed in picture coordinates, not grouped with the
    // sheet, so they must be moved along with it.
    out += flatRect(296, 606, 30, 14, palette::rust, 0.8);
    out += line(300, 628, 340, 628, kLightSteel, 2);
    // The four knobs come after the shaft and cover its square ends. They are grouped with it, so
    // the whole bone turns as one.
    out += group(inkedRect(-18, -5, 36, 10, palette::cream, kThin, 5) + inkedCircle(-19, -4, 6, palette::cream, kThin) +
                     inkedCircle(-19, 4, 6, palette::cream, kThin) + inkedCircle(19, -4, 6, palette::cream, kThin) + inkedCircle(19, 4, 6, palette::cream, kThin),
                 "translate(676 632) rotate(-14)");
    return out;
}

}  // namespace

// Appends to whatever sketch already holds and never clears it. Wall pieces come first, then
// furniture roughly from the wall towards the viewer, then light and shade over everything. One
// generator with a fixed seed goes to the floor and then the bookcase, so swapping those calls
// could change both.
void drawLivingRoom(std::string& sketch) {
    Rng rng(1);
    sketch += wall();
    sketch += plankFloor(kView, palette::woodMid, 22, rng);
    sketch += flatRect(0, 440, 1024, 40, rgb(0, 0, 0), 0.12);
    sketch += rug(kView, 540, 668, 505, 640, palette::wine, palette::mustard, palette::wine.darker(0.2));
    // The right-hand side finishes before += appends, so anything a helper does to sketch itself
    // lands ahead of the text it returns. The window must precede the bookcase, whose cast shadow
    // falls across the left curtain.
    sketch += sashWindow(sketch);
    sketch += painting(372, 108, 136, 150, palette::brass, 1, 9);
    sketch += shelfWall();
    sketch += mirror();
    sketch += bookcase(rng);
    sketch += fireplace();
    sketch += logBasket();
    sketch += floorLamp(1000, 468, 300, palette::cream, palette::brass);
    sketch += sideTable();
    sketch += sofa();
    sketch += knittingBasket();
    sketch += wellies();
    sketch += coffeeTable();
    sketch += armchair();
    // This cushion belongs to the armchair and has to follow it, or the chair's back would cover
    // it.
    sketch += group(inkedRect(-26, -20, 52, 40, palette::sage, kThin, 12) + circle(0, 0, 4, Style::filled(palette::sage.darker(0.3))),
                    "translate(962 504) rotate(14)");
    sketch += toysAndPapers();
    sketch += pouffe();
    sketch += dogBowl();
    // A little mud trodden in from the window.
    for (const auto& [x, y, r] : {std::tuple{112.0, 474.0, 4.0}, {150.0, 482.0, 3.0}, {190.0, 470.0, 2.5}})
        sketch += ellipse(x, y, r * 2, r, Style::filled(kMud).withOpacity(0.7));
    // Daylight from the window on the boards, lamplight, and the room's corners in shade.
    sketch += flatPolygon({{246, 448}, {324, 448}, {420, 600}, {250, 600}}, palette::lampLight, 0.08);
    // The two glows share their x with the lamps, 652 for the table lamp and 1000 for the floor
    // lamp. They come after the furniture so that the light falls over it.
    sketch += glow(sketch, 652, 330, 130, palette::lampLight, 0.35);
    sketch += glow(sketch, 1000, 200, 150, palette::lampLight, 0.3);
    sketch += vignette(sketch, 0.4);
}

}  // namespace art::scene
