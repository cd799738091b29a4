// Case 6, the garden, on a summer afternoon: a striped lawn running back to the fence and its
// gate, a stone path, a birdbath, an apple tree and a bench at the left, the potting shed
// under a big oak at the right, flowerbeds along the front. `artgen OUT --tap-boxes` draws
// where its objects lie.

#include <tuple>

#include "Scenes.h"

namespace art::scene {

namespace {

// The first two values are read below as vx and vy, and what recedes is scaled by its distance
// under y 250. The third, 330, is where the lawn meets the fence; lawn() writes it out as a
// number, so the two change together.
const View kView{512, 250, 330};
constexpr Color kGrass = palette::grass;
constexpr Color kSoil = hex("#6b4a34");
// The rest of the garden's own colours, beside the house palette (Svg.h).
constexpr Color kApricot = hex("#f0c8a8");
constexpr Color kBeige = hex("#cfc8ba");
constexpr Color kBronze = hex("#8a6a4a");
constexpr Color kCharcoal = hex("#3b4a5a");
constexpr Color kClay = hex("#b88a5a");
constexpr Color kCream = hex("#fff4c8");
constexpr Color kDarkBone = hex("#cfe0b8");
constexpr Color kDarkLeaf = hex("#5f8f5a");
constexpr Color kDarkSky = hex("#7fb8e0");
constexpr Color kDenim = hex("#3f7fa0");
constexpr Color kEarth = hex("#4a3a3a");
constexpr Color kFuchsia = hex("#d85a8a");
constexpr Color kGraphite = hex("#5a4a4a");
constexpr Color kGrey = hex("#6a7a8a");
constexpr Color kIce = hex("#d8ecf0");
constexpr Color kLeaf = hex("#6a9a6a");
constexpr Color kLightBone = hex("#e8dcc0");
constexpr Color kLightLeaf = hex("#6f9f62");
constexpr Color kLightSky = hex("#8ec4d8");
constexpr Color kLinen = hex("#f4efe4");
constexpr Color kMustard = hex("#d9a43a");
constexpr Color kOak = hex("#a8744a");
constexpr Color kOrange = hex("#e8743a");
constexpr Color kRed = hex("#c9473c");
constexpr Color kSilver = hex("#c9c2b2");
constexpr Color kSmoke = hex("#ece6d8");
constexpr Color kSteel = hex("#7f9fae");
constexpr Color kTerracotta = hex("#d85a6a");
constexpr Color kTomato = hex("#d9483c");
constexpr Color kViolet = hex("#8e5bd6");
constexpr Color kWhite = hex("#ffffff");
constexpr Color kYellow = hex("#f2c94a");

std::string skyAndTrees(std::string& sketch) {
    std::string out;
    const std::string paint = linearGradient(sketch, 0, 0, 0, 260, {{0, kDarkSky}, {1, kIce}}, Space::Picture);
    out += rect(0, 0, 1024, 330, Style::filledWith(paint));
    for (const auto& [cx, cy, r] : {std::tuple{160.0, 60.0, 30.0}, {200.0, 52.0, 36.0}, {244.0, 62.0, 26.0}, {620.0, 40.0, 24.0}, {656.0, 34.0, 30.0}, {690.0, 44.0, 22.0}})
        out += circle(cx, cy, r, Style::filled(kWhite).withOpacity(0.85));
    // Trees beyond the fence.
    Rng rng(60);
    // Steps of at most 70 and radii of at least 36 leave no gap in the row. The centre rises with
    // the radius: a circle of 60 has its centre at y 200 and its foot at 260, the lower edge of
    // the strip that closes the row.
    for (double x = -20; x < 1040; x += rng.range(40, 70)) {
        const double r = rng.range(36, 60);
        out += circle(x, 230 - r * 0.5, r, Style::filled(rng.unit() < 0.5 ? kDarkLeaf : kLightLeaf));
    }
    out += flatRect(0, 220, 1024, 40, kDarkLeaf);
    return out;
}

std::string fence() {
    std::string out;
    const Color wood = kClay;
    out += flatRect(0, 202, 1024, 128, wood);
    for (double x = 0; x < 1024; x += 24) {
        // Leaves out the pales at 480, 504, 528 and 552 for the gateway. The pale at 456 stays and
        // reaches 480, so the lane and the left gatepost are drawn over its right side.
        if (x > 470 && x < 560) continue;
        // Two patterns run side by side, height in turns of two and tint in turns of three, so the
        // row repeats after six pales. The pale at x 24 starts 3 lower than the first and is 0.04
        // lighter.
        out += inkedRect(x, 204 + (static_cast<int>(x / 24) % 2) * 3, 24, 126, wood.lighter((static_cast<int>(x / 24) % 3) * 0.04), kThin);
        out += flatPolygon({{x + 2, 204}, {x + 12, 196}, {x + 22, 204}}, wood.lighter(0.05));
    }
    // The rails cross the whole width; the lane painted after them blots them out inside the
    // gateway.
    out += flatRect(0, 236, 1024, 8, wood.darker(0.2));
    out += flatRect(0, 296, 1024, 8, wood.darker(0.2));
    // The gate, ajar, and the lane beyond it.
    out += flatRect(472, 214, 88, 116, kDarkBone);
    out += inkedPolygon({{472, 214}, {510, 220}, {510, 332}, {472, 330}}, wood.darker(0.08), kLine);
    out += line(476, 230, 506, 320, wood.darker(0.3), 3);
    out += inkedRect(464, 200, 10, 132, wood.darker(0.2), kLine);
    out += inkedRect(558, 200, 10, 132, wood.darker(0.2), kLine);
    // Roses climbing the fence at the left.
    Rng rng(61);
    for (int i = 0; i < 26; ++i) {
        // Separate declarators are evaluated in order, so x always takes its number before y and
        // one seed keeps giving the same leaves.
        const double x = rng.range(10, 320), y = rng.range(210, 320);
        out += circle(x, y, rng.range(8, 14), Style::filled(palette::leafDark));
    }
    for (int i = 0; i < 14; ++i) out += inkedCircle(rng.range(20, 310), rng.range(215, 310), 4.5, kTerracotta, 1.2);
    return out;
}

std::string lawn() {
    std::string out;
    // Starting at 330, the lawn hides the feet that hang below that line: the lowered pales end at
    // 333, the gate and its posts at 332. This is why fence() has to come first.
    out += flatRect(0, 330, 1024, 438, kGrass);
    // Mowing stripes running towards the gate.
    const double spread = (768 - kView.vy) / (330 - kView.vy);
    // The factor spread is 518 / 80, or 6.475: how much farther from x 512 a receding line lies at
    // y 768 than at 330. The stripe from 560 to 640 at the top thus runs from about 823 to 1341 at
    // the bottom, past the picture's right edge.
    for (double x = -2000; x < 3000; x += 160) {
        const double x1 = x + 80;
        out += flatPolygon({{x, 330}, {x1, 330}, {kView.vx + (x1 - kView.vx) * spread, 768}, {kView.vx + (x - kView.vx) * spread, 768}}, kGrass.lighter(0.07));
    }
    out += flatRect(0, 330, 1024, 14, rgb(0, 0, 0), 0.08);
    // Tufts.
    Rng rng(62);
    for (int i = 0; i < 70; ++i) {
        const double x = rng.range(0, 1024), y = rng.range(350, 600);
        // Tufts grow towards the viewer, from 0.5 at y 350 to 1.75 at 600. The relative strokes
        // rise by 6s and 7s and fall by the same, so a tuft ends level with its start and 6s to
        // the right.
        const double s = (y - kView.vy) / 200;
        out += path("M" + num(x - 3 * s) + " " + num(y) + " l" + num(2 * s) + " " + num(-6 * s) + " l" + num(1 * s) + " " + num(6 * s) + " l" +
                        num(2 * s) + " " + num(-7 * s) + " l" + num(1 * s) + " " + num(7 * s),
                    Style().withStroke(kGrass.darker(0.2), 1.2));
    }
    return out;
}

std::string stonePath() {
    std::string out;
    // Kept in order of rising y, far to near, so that a nearer stone is painted over a farther
    // one. A new stone belongs at its place by y.
    const std::pair<double, double> along[] = {{515, 336}, {540, 362}, {528, 392}, {488, 420}, {448, 446}, {424, 474},
                                               {430, 510}, {452, 548}, {486, 590}, {520, 640}, {552, 700}, {580, 760}};
    for (const auto& [x, y] : along) {
        // Runs from about 0.17 at the first stone to 0.98 at the last, which makes the half-widths
        // about 13 and 45. The fixed 6 and 2 added below keep the far stones from shrinking to
        // dots.
        const double s = (y - kView.vy) / (768 - kView.vy);
        out += shadowOval(x + 2, y + 3, 40 * s + 6, 11 * s + 2, 0.18);
        out += inkedEllipse(x, y, 40 * s + 6, 11 * s + 2, palette::stone, kThin);
        out += ellipse(x - 8 * s, y - 3 * s, 18 * s + 2, 4 * s + 1, Style::filled(kBeige));
    }
    return out;
}

std::string appleTree() {
    std::string out;
    out += shadowOval(210, 404, 120, 18, 0.2);
    out += inkedPath("M196 406 L202 300 Q190 270 170 254 L180 250 Q200 264 208 280 Q214 250 236 236 L242 242 Q222 262 220 300 L226 406Z",
                 palette::woodDark, kLine);
    out += inkedPath("M204 300 Q170 282 128 270 L126 278 Q168 290 200 310Z", palette::woodDark, kLine);
    // Each circle carries its own outline, so where two overlap the later one's edge shows and the
    // crown reads as separate clumps.
    for (const auto& [cx, cy, r] : {std::tuple{150.0, 206.0, 46.0}, {210.0, 180.0, 62.0}, {270.0, 220.0, 52.0}, {180.0, 250.0, 40.0},
                                    {246.0, 256.0, 38.0}})
        out += circle(cx, cy, r, Style::outlined(palette::leaf, kLine));
    for (const auto& [cx, cy, r] : {std::tuple{190.0, 170.0, 30.0}, {250.0, 210.0, 24.0}})
        out += circle(cx, cy, r, Style::filled(palette::leaf.lighter(0.15)));
    Rng rng(63);
    for (int i = 0; i < 12; ++i) out += inkedCircle(rng.range(120, 300), rng.range(150, 280), 6, kTomato, 1.2);
    return out;
}

std::string bench() {
    std::string out;
    const Color wood = kOak;
    out += shadowOval(160, 610, 110, 12, 0.25);
    for (double lx : {80.0, 232.0}) out += inkedRect(lx - 6, 540, 12, 66, palette::charcoal, kLine, 2);
    for (double y : {470.0, 490.0, 510.0}) out += inkedRect(66, y, 188, 14, wood, kThin, 2);
    // The back posts go over the slats, and the seat then goes over the lower ends of the posts
    // and the tops of the legs, hiding both joints.
    for (double lx : {80.0, 232.0}) out += inkedRect(lx - 5, 466, 10, 80, palette::charcoal, kThin, 2);
    out += inkedPolygon({{58, 548}, {262, 548}, {250, 530}, {70, 530}}, wood.lighter(0.12), kLine);
    out += inkedRect(56, 548, 208, 12, wood.darker(0.1), kLine, 2);
    for (double sx = 100; sx < 250; sx += 40) out += line(sx - 4, 531, sx, 547, wood.darker(0.2), 1.4);
    // A folded newspaper and a cup left on the seat.
    out += sheet(110, 538, 56, 14, 6, kSmoke, true);
    out += mug(214, 542, 22, kLightBone);
    return out;
}

std::string wheelbarrow() {
    std::string out;
    out += shadowOval(330, 520, 70, 10, 0.22);
    out += line(300, 490, 250, 514, palette::ink, 6) + line(300, 490, 250, 514, palette::woodMid, 3);
    out += line(304, 500, 256, 526, palette::ink, 6) + line(304, 500, 256, 526, palette::woodMid, 3);
    out += inkedPath("M282 452 L398 448 L382 500 L300 502Z", kRed, kLine);
    out += inkedPath("M290 452 Q320 420 350 430 Q380 420 394 450Z", palette::ochre, kThin);  // a heap of leaves
    for (const auto& [lx, ly] : {std::pair{310.0, 440.0}, {340.0, 434.0}, {366.0, 442.0}}) out += inkedEllipse(lx, ly, 8, 4, kMustard, 1);
    out += inkedCircle(382, 512, 14, palette::charcoal, kLine) + inkedCircle(382, 512, 5, palette::chrome, 1.2);
    out += line(300, 502, 296, 522, palette::ink, 4);
    return out;
}

std::string birdbath() {
    std::string out;
    const Color stone = kSilver;
    out += shadowOval(470, 400, 50, 9, 0.22);
    out += inkedPolygon({{446, 400}, {494, 400}, {486, 386}, {454, 386}}, stone.darker(0.1), kLine);
    out += inkedPath("M458 386 Q464 350 456 318 L484 318 Q476 350 482 386Z", stone, kLine);
    out += flatRect(470, 322, 8, 62, stone.darker(0.12));
    out += inkedPath("M424 304 Q428 324 470 326 Q512 324 516 304Z", stone, kLine);
    out += inkedEllipse(470, 304, 46, 9, stone.lighter(0.12), kLine);
    // The water is smaller than the rim and 1 lower, so 4 units of stone show at the far side and
    // 2 at the near one.
    out += inkedEllipse(470, 305, 38, 6, kLightSky, 0);
    // A sparrow on the far rim.
    out += inkedPath("M500 298 Q504 286 514 288 L520 284 L518 292 Q518 300 504 300Z", kBronze, kThin);
    out += inkedCircle(514, 290, 1.2, palette::ink, 0);
    return out;
}

std::string shed(std::string& sketch) {
    std::string out;
    const Color paint = kSteel;
    const double x = 690, w = 210, top = 330, bottom = 540;
    out += shadowShape({{x, bottom}, {x + w + 40, bottom}, {x + w + 40, bottom - 14}, {x + w, bottom - 20}}, 0.2);
    out += block(kView, x, top, w, bottom - top, 0.16, paint);
    for (double bx = x + 14; bx < x + w; bx += 14) out += line(bx, top + 2, bx, bottom - 2, paint.darker(0.12), 1.4);
    // The roof.
    out += inkedPolygon({{x - 14, top + 4}, {x + w / 2, top - 80}, {x + w + 14, top + 4}}, kGraphite, kLine);
    out += inkedPolygon({{x + w / 2, top - 80}, {x + w + 14, top + 4}, {x + w + 40, top - 12}, {x + w / 2 + 30, top - 92}}, kEarth, kLine);
    // Draws three courses across the gable, narrowing with its slope: half the base is 119 and the
    // height 84. At t 0.5 the line lies at y 292, from x 735.5 to 854.5. A change to the gable's
    // corners needs the same numbers here.
    for (double t = 0.25; t < 1; t += 0.25)
        out += line(x - 14 + (w / 2 + 14) * t, top + 4 - 84 * t, x + w + 14 - (w / 2 + 14) * t, top + 4 - 84 * t, kEarth, 1.4);
    // The door, the window with its flower box.
    out += inkedRect(x + 78, top + 40, 64, bottom - top - 44, paint.darker(0.15), kLine);
    out += line(x + 84, top + 50, x + 136, bottom - 14, paint.darker(0.3), 3);
    out += inkedCircle(x + 130, top + 120, 4, palette::brass, 1.2);
    out += window(sketch, x + 16, top + 40, 46, 54, palette::cream, kCharcoal, kGrey, 2, 2);
    // Five blooms, 12 apart: the three left of x + 40 are fuchsia, the other two yellow. They hang
    // 2 units below the top of the box, which is drawn next and covers their lower edges.
    for (double fx = x + 10; fx < x + 70; fx += 12) out += inkedCircle(fx, top + 100, 6, fx < x + 40 ? kFuchsia : kYellow, 1.2);
    out += inkedRect(x + 4, top + 104, 64, 16, palette::woodMid, kThin, 2);
    out += window(sketch, x + 160, top + 40, 36, 54, palette::cream, kCharcoal, kGrey, 1, 2);
    // The step before the door.
    out += block(kView, x + 66, bottom - 4, 88, 12, 0.08, palette::stone);
    // Pots by the corner, a rake against the wall.
    out += line(x - 4, bottom, x + 24, top + 30, palette::ink, 6) + line(x - 4, bottom, x + 24, top + 30, palette::woodPale, 3);
    out += inkedRect(x + 12, top + 20, 30, 6, palette::charcoal, kThin);
    // Stacks the pots upwards. The pitch of 16 against a height of 18 lets each pot cover 2 units
    // of the one below, and the 2 taken off either side per step narrows the rims from 34 to 30 to
    // 26.
    for (int i = 0; i < 3; ++i) {
        const double py = bottom + 4 - i * 16;
        out += inkedPolygon({{x - 30 + i * 2, py - 18}, {x + 4 - i * 2, py - 18}, {x - 2 - i * 2, py}, {x - 24 + i * 2, py}}, palette::rust, kThin);
    }
    return out;
}

std::string oak() {
    std::string out;
    out += shadowOval(960, 560, 110, 16, 0.2);
    out += inkedPath("M940 560 Q950 420 944 300 Q940 230 930 170 L952 168 Q960 220 972 240 Q990 200 1010 170 L1024 180 L1024 560Z", palette::woodDark, kLine);
    // The branch the binoculars hang from.
    out += inkedPath("M960 176 Q930 130 860 104 L856 112 Q920 136 952 186Z", palette::woodDark, kLine);
    out += path("M940 400 Q950 330 944 280", Style().withStroke(palette::woodDeep, 2));
    // The crown hides the tops of the trunk and the root of the branch but stops just short of the
    // branch's tip. The nearest circle, centre 840, 80 and radius 30, lies about 31 from the tip's
    // corner at 860, 104, so a larger radius there would swallow it.
    for (const auto& [cx, cy, r] : {std::tuple{1000.0, 60.0, 80.0}, {880.0, 40.0, 60.0}, {800.0, 20.0, 46.0}, {960.0, 120.0, 40.0},
                                    {1020.0, 150.0, 50.0}, {840.0, 80.0, 30.0}})
        out += circle(cx, cy, r, Style::outlined(palette::leafDark.lighter(0.1), kLine));
    for (const auto& [cx, cy, r] : {std::tuple{980.0, 40.0, 44.0}, {880.0, 30.0, 30.0}}) out += circle(cx, cy, r, Style::filled(palette::leaf));
    return out;
}

// The generator comes in by reference and both beds draw from the same one. Any change in how many
// numbers the left bed takes, even a single extra grain of soil, therefore rearranges the right
// bed too.
std::string flowerbed(double x0, double x1, Rng& rng) {
    std::string out;
    out += inkedPath("M" + num(x0) + " 600 Q" + num((x0 + x1) / 2) + " 580 " + num(x1) + " 600 L" + num(x1) + " 768 L" + num(x0) + " 768Z", kSoil, kLine);
    for (int i = 0; i < 40; ++i) out += circle(rng.range(x0, x1), rng.range(606, 700), 1.6, Style::filled(kSoil.darker(0.25)));
    // Clumps of flowers, leaving the objects' places open.
    const Color blooms[] = {kFuchsia, kYellow, kViolet, kLinen, kOrange};
    for (double x = x0 + 20; x < x1 - 10; x += rng.range(44, 64)) {
        // A skipped place still takes its step from the generator, but none of the numbers a clump
        // would use, so moving these limits changes the clumps that follow. The test is on the
        // clump's centre; leaves can reach up to 29 units to either side of it.
        if ((x > -20 && x < 70) || (x > 262 && x < 350) || (x > 770 && x < 880)) continue;
        const double y = rng.range(600, 640);
        for (int j = 0; j < 4; ++j) out += circle(x + rng.range(-16, 16), y + rng.range(-12, 4), rng.range(9, 13), Style::outlined(palette::leafDark, kThin));
        // The 5 has to match the length of blooms: a colour added there is not picked until this
        // number grows with it.
        const Color c = blooms[rng.below(5)];
        for (int j = 0; j < 4; ++j) out += inkedCircle(x + rng.range(-14, 14), y + rng.range(-20, -4), 5.5, c, 1.2);
    }
    return out;
}

std::string gnomeAndCan() {
    std::string out;
    // A garden gnome by the path.
    out += shadowOval(590, 432, 18, 4);
    out += inkedPath("M576 430 L580 398 L600 398 L604 430Z", kDenim, kThin);
    out += inkedCircle(590, 392, 9, kApricot, kThin);
    out += inkedPath("M582 396 Q590 412 598 396 L596 404 Q590 420 584 404Z", kLinen, kThin);
    out += inkedPolygon({{580, 388}, {600, 388}, {590, 362}}, kTomato, kThin);
    // A watering can by the shed.
    out += shadowOval(644, 524, 28, 5);
    out += inkedRect(626, 492, 36, 30, kLeaf, kLine, 5);
    out += line(660, 500, 682, 484, palette::ink, 6) + line(660, 500, 682, 484, kLeaf, 3);
    out += inkedPolygon({{678, 480}, {690, 478}, {688, 490}}, kLeaf, kThin);
    out += path("M630 494 Q644 470 658 494", Style().withStroke(palette::ink, 3));
    return out;
}

}  // namespace

void drawGarden(std::string& sketch) {
    // Serves the two flowerbeds alone; the other parts seed their own generators, so an extra draw
    // in one of those moves nothing elsewhere.
    Rng rng(6);
    sketch += skyAndTrees(sketch);
    sketch += fence();
    sketch += lawn();
    sketch += stonePath();
    sketch += appleTree();
    sketch += birdbath();
    sketch += gnomeAndCan();
    sketch += shed(sketch);
    sketch += oak();
    sketch += wheelbarrow();
    sketch += bench();
    sketch += flowerbed(-10, 380, rng);
    sketch += flowerbed(620, 1034, rng);
    // Laid over the finished scene, so the light from the upper left falls on the trees and the
    // fence as well as the sky. The vignette then darkens the result.
    sketch += glow(sketch, 80, 40, 300, kCream, 0.3);
    sketch += vignette(sketch, 0.3);
}

}  // namespace art::scene
