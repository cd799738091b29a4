// Case 2, the office: a private detective's office at dusk. A bookcase of binders, a cork
// board of clues, a filing cabinet and a coat stand, the big desk, an open safe under the
// blinds. `artgen OUT --tap-boxes` draws where its objects lie.

#include "Scenes.h"

namespace art::scene {

namespace {

// Builds the whole office picture as SVG text, painted back to front: each helper returns a string
// of shapes and drawOffice appends them to sketch, so later shapes cover earlier ones. Coordinates
// are literal picture units, 1024 wide with y growing downwards, and kView is the one perspective
// handed to the solid blocks and the floor. Helpers that need a gradient or a glow also receive
// sketch itself. One seeded Rng runs through bookcase and then desk, while the skyline and the
// cork flecks seed their own, so the order of random draws is part of the picture.
const View kView{512, 300, 430};
// Seams, panelling and floor tiles take their shades from these two through darker() and
// lighter(), so they follow when either is changed. The unnamed namespace keeps the colours local,
// which lets the warehouse define its own kRed or kSteel in art::scene without a clash.
constexpr Color kWall = hex("#7a8ea3");
constexpr Color kCarpet = hex("#3d5566");
// The rest of the office's own colours, beside the house palette (Svg.h).
constexpr Color kBeige = hex("#d9ccae");
constexpr Color kBone = hex("#e8dcc0");
constexpr Color kBrown = hex("#6b4a3a");
constexpr Color kButter = hex("#f6e58a");
constexpr Color kCamel = hex("#c49a62");
constexpr Color kCharcoal = hex("#3b3f6e");
constexpr Color kChocolate = hex("#3a2418");
constexpr Color kClay = hex("#b98a58");
constexpr Color kCobalt = hex("#2f5f8a");
constexpr Color kConcrete = hex("#9aa7b3");
constexpr Color kDarkBirch = hex("#e0c48e");
constexpr Color kDarkCamel = hex("#b59b6a");
constexpr Color kDarkCoffee = hex("#5a3828");
constexpr Color kDarkPine = hex("#3d6b4a");
constexpr Color kDarkSlate = hex("#4f5a63");
constexpr Color kDarkSoot = hex("#23282e");
constexpr Color kDarkSteel = hex("#8d9aa6");
constexpr Color kDarkTan = hex("#c9b48a");
constexpr Color kDenim = hex("#3f7fa0");
constexpr Color kGraphite = hex("#4a4a52");
constexpr Color kGrey = hex("#6e7880");
constexpr Color kIce = hex("#e6eef0");
constexpr Color kLightBirch = hex("#d9c79a");
constexpr Color kLightCamel = hex("#b79e6e");
constexpr Color kLightCoffee = hex("#5a3a28");
constexpr Color kLightPine = hex("#2f7a4a");
constexpr Color kLightSlate = hex("#58626a");
constexpr Color kLightSoot = hex("#2a2a30");
constexpr Color kLightSteel = hex("#8eaac0");
constexpr Color kLightTan = hex("#d9b77a");
constexpr Color kMushroom = hex("#b8a888");
constexpr Color kNavy = hex("#2f2f4f");
constexpr Color kOak = hex("#a67c48");
constexpr Color kPineWood = hex("#c9a468");
constexpr Color kRed = hex("#c23b2f");
constexpr Color kRose = hex("#d9786a");
constexpr Color kSlate = hex("#5a5a6a");
constexpr Color kSmoke = hex("#efe6d6");
constexpr Color kSteel = hex("#8aa0a8");
constexpr Color kStraw = hex("#f2c27a");
constexpr Color kTaupe = hex("#8a7a5a");

std::string wall() {
    std::string out;
    out += flatRect(0, 0, 1024, 430, kWall);
    for (double x = 64; x < 1024; x += 128) out += line(x, 20, x, 330, kWall.darker(0.06), 2);
    out += flatRect(0, 330, 1024, 100, kWall.darker(0.18));
    // Panels are 94 wide on a step of 112, which leaves gaps of 18. The tenth starts at 1018 and
    // runs off the right edge, so the row looks as if it continues.
    for (double x = 10; x < 1024; x += 112) out += inkedRect(x, 344, 94, 70, kWall.darker(0.15), kThin, 2);
    // Starting at -4 with a width of 1032 pushes the rail's end strokes outside the 1024 picture,
    // so only its long edges show. The cornice below uses the same trick.
    out += inkedRect(-4, 324, 1032, 10, palette::woodDark, kLine, 2);
    out += flatRect(0, 334, 1024, 5, rgb(0, 0, 0), 0.12);
    out += flatRect(0, 16, 1024, 8, rgb(0, 0, 0), 0.12);
    out += inkedRect(-4, -4, 1032, 20, palette::cream, kLine);
    out += skirting(0, 1024, 436, 14, palette::woodDark);
    return out;
}

// Works from the far distance forwards: frame, sky, towers, then the blinds and the sill over
// them. The sky gradient is given in picture coordinates, from y to y + h, so it has to move with
// the window. The local generator keeps the skyline independent of the caller's draws: more towers
// or lit panes here leave the binders and the case files as they were.
std::string blindsWindow(std::string& sketch) {
    std::string out;
    const double x = 800, y = 58, w = 196, h = 232;
    out += inkedRect(x - 10, y - 10, w + 20, h + 20, palette::cream, kLine);
    const std::string dusk = linearGradient(sketch, 0, y, 0, y + h, {{0, kCharcoal}, {0.55, kRose}, {1, kStraw}}, Space::Picture);
    out += rect(x, y, w, h, Style::filledWith(dusk).withStroke(palette::ink, kThin));
    // The city: towers with lit windows.
    Rng rng(22);
    for (double bx = x; bx < x + w; bx += rng.range(22, 34)) {
        const double bh = rng.range(60, 150);
        const double bw = rng.range(20, 32);
        // A tower that starts near the right edge is cut at x + w, which is 996. One starting at
        // 985 is at most 11 wide, so nothing spills over the window frame.
        out += flatRect(bx, y + h - bh, std::min(bw, x + w - bx), bh, kNavy);
        for (double wy = y + h - bh + 8; wy < y + h - 6; wy += 12)
            for (double wx = bx + 4; wx < std::min(bx + bw, x + w) - 5; wx += 8)
                if (rng.unit() < 0.4) out += flatRect(wx, wy, 4, 5, palette::lampLight, 0.9);
    }
    // The blinds, raised a little at the bottom.
    for (double sy = y + 4; sy < y + h - 44; sy += 11) {
        out += flatRect(x, sy, w, 6, kBone);
        out += line(x, sy + 6, x + w, sy + 6, kMushroom, 1.5);
    }
    out += inkedRect(x - 4, y - 4, w + 8, 10, kBeige, kThin, 2);
    out += inkedRect(x - 2, y + h - 50, w + 4, 8, kBeige, kThin, 2);
    out += line(x + w - 14, y + 6, x + w - 14, y + h - 20, kTaupe, 1.5);
    out += inkedCircle(x + w - 14, y + h - 18, 4, kBeige, 1.2);
    out += inkedRect(x - 18, y + h + 8, w + 36, 12, palette::cream, kLine, 2);
    return out;
}

// Every row stands on one of the y values in shelves, and its height is chosen to clear the board
// above: binders of 90 on 283 reach up to 193, under the board that ends at 184. The rows draw
// from the shared rng in sequence, so an extra binder or an added draw changes all the later rows
// and also the offsets of the files on the desk.
std::string bookcase(Rng& rng) {
    std::string out;
    const double x = 20, top = 88, w = 212, bottom = 446;
    out += shadowShape({{x + w, top + 10}, {x + w + 20, top + 20}, {x + w + 20, bottom - 8}, {x + w, bottom}}, 0.16);
    out += block(kView, x, top, w, bottom - top, kView.depthTo(bottom), palette::woodMid);
    out += inkedRect(x + 10, top + 12, w - 20, bottom - top - 30, palette::woodDeep, kThin);
    const std::vector<Color> binders = {kCobalt, palette::wine, kDarkPine, palette::mustard, kSlate, palette::linen};
    auto binderRow = [&](double x0, double x1, double base, double height) {
        std::string row;
        // The test is on the left edge, so the last binder may pass x1 by almost 8: with x1 at 220
        // it starts before 208 and, at 20 wide, ends before 228, still inside the case's edge at
        // 232. Each pass advances by at least a binder's width of about 14, so the loop ends.
        for (double bx = x0; bx < x1 - 12;) {
            const double bw = rng.range(14, 20);
            const Color c = rng.pick(binders);
            const double bh = height * rng.range(0.86, 1);
            row += inkedRect(bx, base - bh, bw, bh, c, kThin, 1.5);
            row += inkedCircle(bx + bw / 2, base - bh * 0.22, 3.5, c.lighter(0.4), 1);
            row += flatRect(bx + 3, base - bh * 0.85, bw - 6, bh * 0.3, palette::cream, 0.85);
            // Binders normally touch; now and then a draw under 0.1 leaves a gap of 6. The draw
            // happens for the last binder too, so it counts in the sequence.
            bx += bw + (rng.unit() < 0.1 ? 6 : 0);
        }
        return row;
    };
    const double shelves[] = {176, 283, 366, 432};
    out += binderRow(x + 12, x + w - 12, 176, 76);
    // The shelf the tape lies on: ledgers at the left, archive boxes at the right.
    out += binderRow(x + 12, 78, 283, 90);
    out += sheet(122, 279, 74, 8, 4, kSmoke, false);
    out += block(kView, 168, 236, 52, 47, 0.05, kDarkTan, kThin);
    out += inkedRect(178, 248, 32, 14, palette::cream, 1.2);
    out += binderRow(x + 12, x + w - 12, 366, 72);
    out += books(x + 12, x + w - 70, 432, 54, rng, {kLightCoffee, palette::navy, palette::wine, kDarkTan});
    out += block(kView, x + w - 66, 392, 54, 40, 0.05, kDarkTan, kThin);
    // The boards go on after the goods and cover the line where these stand. The lowest one, at
    // 432, is in turn covered by the plinth, which starts at the same height and is wider.
    for (double s : shelves) out += inkedRect(x + 8, s, w - 16, 8, palette::woodMid.lighter(0.08), kThin);
    out += inkedRect(x, bottom - 14, w, 14, palette::woodMid.darker(0.15), kLine);
    return out;
}

std::string corkBoard() {
    std::string out;
    const double x = 250, y = 108, w = 178, h = 190;
    out += flatRect(x + 6, y + 8, w, h, rgb(0, 0, 0), 0.18);
    out += inkedRect(x, y, w, h, palette::woodMid, kLine, 3);
    out += inkedRect(x + 10, y + 10, w - 20, h - 20, kCamel, kThin);
    Rng speckle(5);
    for (int i = 0; i < 60; ++i)
        out += circle(x + 12 + speckle.unit() * (w - 24), y + 12 + speckle.unit() * (h - 24), 1.2, Style::filled(kOak));
    // Clues pinned around the photograph's place: cards, a clipping, a scrap of map.
    out += sheet(288, 136, 44, 32, 0, palette::paper, true);
    out += sheet(394, 140, 40, 46, 2, kSmoke, true);
    out += flatRect(376, 124, 18, 14, kSlate, 0.6);
    out += sheet(386, 222, 50, 40, -2, kIce, false);
    out += path("M366 212 L380 220 L392 208 L408 228", Style().withStroke(kRed, 2));
    out += path("M368 236 L386 232 L404 240", Style().withStroke(kDenim, 2));
    out += sheet(288, 270, 50, 26, 2, kButter, true);
    out += sheet(372, 274, 40, 22, -2, palette::paper, true);
    // Each pin has the same x as one of the sheets above, 288, 394, 386, 288 and 372, so a sheet
    // and its pin must be moved together.
    const std::pair<double, double> pins[] = {{288, 124}, {394, 121}, {386, 205}, {288, 260}, {372, 266}};
    // The thread passes twice through (315, 168), a point with no pin of its own, and leaves out
    // pins[3]. The pins are drawn after it so that their heads cover its bends and ends.
    out += polyline({pins[0], {315, 168}, pins[2], pins[4], {315, 168}, pins[1]}, kRed, 1.6);
    for (const auto& [px, py] : pins) out += inkedCircle(px, py, 4, kRed, 1.2);
    return out;
}

// Three drawers of 40 on a step of 46 start at 330, 376 and 422; the last ends at 462, which
// leaves 6 above the foot at 468. A fourth would need a taller cabinet. The fan's foot is at 322,
// the value of top, but is written as a literal and does not follow if top changes.
std::string filingCabinet() {
    std::string out;
    const double x = 262, w = 104, top = 322, bottom = 468;
    out += block(kView, x, top, w, bottom - top, kView.depthTo(bottom), kDarkSteel);
    for (int i = 0; i < 3; ++i) {
        const double dy = top + 8 + i * 46;
        out += inkedRect(x + 8, dy, w - 16, 40, kConcrete, kThin, 2);
        out += inkedRect(x + w / 2 - 14, dy + 8, 28, 7, palette::chrome, 1.2, 2);
        out += inkedRect(x + w / 2 - 10, dy + 20, 20, 10, palette::cream, 1, 1);
    }
    // A desk fan on top.
    out += inkedPolygon({{296, 322}, {330, 322}, {324, 312}, {302, 312}}, palette::charcoal, kThin);
    out += inkedRect(310, 282, 6, 32, palette::charcoal, kThin);
    out += inkedCircle(313, 272, 26, kSteel, kThin);
    // Spokes every 45 degrees, 25 long inside a cage of radius 26, so they stop short of its
    // outline. The hub comes last and hides the point where they meet.
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        out += line(313, 272, 313 + std::cos(a) * 25, 272 + std::sin(a) * 25, palette::charcoal, 1.2);
    }
    out += inkedCircle(313, 272, 6, palette::charcoal, kThin);
    return out;
}

// All x values are offsets from cx, so changing it shifts stand, coat, hat and shadow as one; the
// heights are literals. Coat and hat follow the pole because they hang in front of it.
std::string coatStand() {
    std::string out;
    const double cx = 446;
    out += shadowOval(cx, 492, 40, 7);
    // Each leg is a 7 wide ink line under a 4 wide wood line, which leaves an outline of 1.5 on
    // either side. Both ink lines come before both wood lines, or the second leg's ink would cut
    // across the first leg where they meet at (cx, 470).
    out += line(cx - 30, 490, cx, 470, palette::ink, 7);
    out += line(cx + 30, 490, cx, 470, palette::ink, 7);
    out += line(cx - 30, 490, cx, 470, palette::woodDark, 4);
    out += line(cx + 30, 490, cx, 470, palette::woodDark, 4);
    out += inkedRect(cx - 4, 150, 8, 324, palette::woodDark, kThin, 3);
    // The trench coat and the hat on their hooks.
    const Color coat = kDarkCamel;
    out += inkedPath("M" + num(cx - 6) + " 172 Q" + num(cx - 40) + " 176 " + num(cx - 42) + " 204 L" + num(cx - 46) + " 382 L" + num(cx + 34) +
                     " 386 L" + num(cx + 32) + " 204 Q" + num(cx + 30) + " 176 " + num(cx + 6) + " 172Z",
                 coat, kLine);
    out += path("M" + num(cx - 10) + " 174 L" + num(cx - 2) + " 240 L" + num(cx + 10) + " 174 M" + num(cx - 2) + " 240 L" + num(cx - 6) +
                    " 384",
                Style().withStroke(coat.darker(0.3), 2));
    out += path("M" + num(cx - 40) + " 206 L" + num(cx - 36) + " 330 M" + num(cx + 30) + " 206 L" + num(cx + 28) + " 330",
                Style().withStroke(coat.darker(0.22), 2));
    out += inkedRect(cx - 44, 272, 78, 10, coat.darker(0.25), kThin, 2);
    out += inkedRect(cx - 10, 270, 12, 14, palette::brass, 1.2, 1);
    out += inkedEllipse(cx + 18, 162, 30, 7, kGraphite, kLine);
    // The crown is painted over the brim and hides its back half, so the hat seems to sit inside
    // the brim. The band has to come after the crown for the same reason.
    out += inkedPath("M" + num(cx + 2) + " 162 Q" + num(cx + 4) + " 134 " + num(cx + 18) + " 134 Q" + num(cx + 32) + " 134 " + num(cx + 34) +
                     " 162Z",
                 kGraphite, kLine);
    out += flatRect(cx + 3, 152, 30, 6, palette::ink);
    return out;
}

// The body comes first, then the dark interior with its shelf and contents, then the door. The
// interior ends at bottom - 18, just where the sill strip begins, so those two numbers belong
// together.
std::string safe() {
    std::string out;
    const double x = 860, w = 150, top = 410, bottom = 562;
    const Color iron = kDarkSlate;
    out += shadowOval(x + w / 2, bottom + 4, w / 2 + 16, 10, 0.3);
    out += block(kView, x, top, w, bottom - top, 0.07, iron);
    out += inkedRect(x + 12, top + 12, w - 24, bottom - top - 30, kDarkSoot, kThin, 3);
    out += inkedRect(x + 16, top + 70, w - 32, 6, iron.lighter(0.2), kThin);
    out += sheet(x + 48, top + 62, 36, 8, 2, palette::cream, false);
    out += inkedRect(x + 96, top + 40, 26, 28, kBrown, kThin, 2);
    out += inkedRect(x + 8, bottom - 18, w - 16, 10, iron.darker(0.2), kThin);
    // The door, swung open towards the viewer.
    out += inkedPolygon({{x - 2, top - 4}, {x - 46, top + 14}, {x - 46, bottom + 10}, {x - 2, bottom - 6}}, iron.lighter(0.08), kLine);
    out += inkedPolygon({{x - 10, top + 8}, {x - 38, top + 20}, {x - 38, bottom - 2}, {x - 10, bottom - 12}}, iron.darker(0.1), kThin);
    out += inkedCircle(x - 24, top + 78, 12, palette::chrome, kThin);
    out += line(x - 24, top + 70, x - 24, top + 76, palette::ink, 2);
    out += inkedRect(x - 30, top + 104, 10, 20, palette::chrome, 1.2, 3);
    return out;
}

// What stands on the shelf has its foot at 146, the shelf's own y. The trophy's cup is drawn after
// the stem and overlaps its top end, so no gap shows between them.
std::string highShelf() {
    std::string out;
    out += wallShelf(586, 146, 188, palette::woodDark);
    // A trophy at the left, a pot plant at the right.
    out += inkedPolygon({{602, 146}, {626, 146}, {622, 136}, {606, 136}}, palette::woodDeep, kThin);
    out += inkedRect(610, 118, 8, 18, palette::brass, kThin);
    out += inkedPath("M600 96 L628 96 Q628 118 614 120 Q600 118 600 96Z", palette::brass, kThin);
    out += path("M600 100 Q590 104 600 112 M628 100 Q638 104 628 112", Style().withStroke(palette::ink, 2.5));
    out += pottedPlant(750, 146, 46, palette::rust, palette::leaf, 0);
    // Under it: a framed licence and the clock.
    out += flatRect(606, 184, 100, 74, rgb(0, 0, 0), 0.15);
    out += inkedRect(600, 178, 100, 74, palette::woodDark, kLine);
    out += inkedRect(608, 186, 84, 58, palette::cream, kThin);
    out += flatRect(620, 194, 60, 6, palette::navy, 0.7);
    for (double ly = 208; ly < 236; ly += 7) out += line(618, ly, 682, ly, palette::stoneDark, 1.2);
    out += inkedCircle(674, 232, 6, kRed, 1.2);
    out += wallClock(748, 220, 24, palette::charcoal, 7, 5);
    return out;
}

// The lamp hangs at 640, the middle of the desk (470 + 340 / 2). The glow is last in the string,
// so it lies over the shade as well as over everything drawn earlier.
std::string pendantLamp(std::string& sketch) {
    std::string out;
    out += line(640, 0, 640, 50, palette::ink, 2);
    out += inkedPolygon({{624, 50}, {656, 50}, {676, 76}, {604, 76}}, palette::leafDark, kLine);
    out += inkedEllipse(640, 77, 36, 4, palette::lampLight, 0);
    out += glow(sketch, 640, 100, 150, palette::lampLight, 0.25);
    return out;
}

// Painted from the chair forwards to the desk and then the things on it. These have their feet at
// 506 to 508, above the front edge at 520, because the top is seen receding; at 520 they would
// balance on the edge.
std::string desk(Rng& rng) {
    std::string out;
    const double x = 470, w = 340, top = 520;
    // The chair behind.
    out += inkedPath("M592 490 L588 400 Q588 378 612 376 L676 376 Q700 378 698 400 L694 490Z", kDarkCoffee, kLine);
    for (double bx = 606; bx < 690; bx += 22)
        for (double by = 392; by < 480; by += 24) out += circle(bx + ((static_cast<int>(by) / 24) % 2) * 11, by, 2.2, Style::filled(kChocolate));
    out += block(kView, x, top, w, 18, 0.16, palette::woodDark);
    out += flatRect(x + 4, top + 18, w - 8, 8, rgb(0, 0, 0), 0.2);
    // The front: two pedestals of drawers and a modesty panel.
    out += inkedRect(x + 6, top + 18, w - 12, 150, palette::woodDark.darker(0.08), kLine);
    // The left pedestal starts at 484 and the right one at 696, each 14 in from its end of the
    // desk. The modesty panel, 596 to 684, then has 12 free on both sides.
    for (double px : {x + 14.0, x + w - 114.0}) {
        for (int i = 0; i < 3; ++i) {
            out += inkedRect(px, top + 28 + i * 44, 100, 38, palette::woodDark, kThin, 2);
            out += inkedRect(px + 38, top + 44 + i * 44, 24, 6, palette::brass, 1.2, 2);
        }
    }
    out += inkedRect(x + 126, top + 30, w - 252, 100, palette::woodDeep, kThin, 2);
    // On the desk, left to right: the lamp, the typewriter, the mug's place, the telephone, the files.
    out += flatRect(482, 500, 40, 6, palette::brass);
    out += inkedRect(499, 462, 6, 40, palette::brass, kThin);
    out += inkedPath("M474 466 Q474 448 502 448 Q530 448 530 466Z", kLightPine, kLine);
    out += line(478, 466, 526, 466, palette::lampLight, 3);
    out += block(kView, 536, 482, 74, 24, 0.08, palette::charcoal, kLine);
    out += inkedPolygon({{540, 482}, {606, 482}, {598, 470}, {548, 470}}, kGraphite, kThin);
    out += inkedRect(550, 450, 48, 22, palette::cream, kThin);
    for (double kx = 544; kx < 604; kx += 9) out += inkedCircle(kx, 494, 3, palette::cream, 1);
    // The roller overlaps the foot of the sheet drawn before it, so the paper seems to come out of
    // the machine.
    out += inkedRect(540, 468, 70, 6, kLightSoot, kThin, 3);
    out += inkedPolygon({{680, 508}, {724, 508}, {718, 490}, {686, 490}}, kLightSoot, kThin);
    out += inkedCircle(702, 494, 10, palette::charcoal, 1.2);
    out += inkedCircle(702, 494, 4, palette::cream, 0);
    out += inkedPath("M680 488 Q680 478 690 478 L714 478 Q724 478 724 488 L718 488 Q716 484 702 484 Q688 484 686 488Z", kLightSoot, kThin);
    out += path("M724 500 Q740 512 730 520", Style().withStroke(palette::ink, 1.6));
    // The pile of case files, the glass's place on top.
    const Color files[] = {kLightTan, kPineWood, kLightSteel, kLightTan, kClay, kDarkBirch};
    double y = 506;
    // The count must match the length of files. Folders are 10 thick on a step of 10.5, so the
    // pile climbs from 506 to a top at 443.5. One offset is drawn per folder and used for its
    // label too; a second draw would tear the label away from its folder.
    for (int i = 0; i < 6; ++i) {
        const double off = rng.range(-4, 4);
        out += inkedRect(730 + off, y - 10, 72, 10, files[i], kThin, 1);
        out += flatRect(732 + off, y - 8, 6, 6, palette::cream, 0.8);
        y -= 10.5;
    }
    return out;
}

std::string spilledBox() {
    std::string out;
    // An archive box tipped on its side, papers fanned out of it.
    out += shadowOval(150, 552, 64, 9, 0.25);
    out += sheet(104, 546, 48, 22, 12, palette::cream, true);
    out += sheet(136, 556, 50, 20, -6, kSmoke, true);
    // The three faces share corners: (150, 492) belongs to all of them, and each pair has one edge
    // in common. A corner moved in one polygon has to be moved in the others, or the box comes
    // apart. The papers are drawn earlier so that the box covers them.
    out += inkedPolygon({{150, 492}, {214, 484}, {222, 540}, {158, 550}}, kLightCamel, kLine);
    out += inkedPolygon({{150, 492}, {158, 550}, {128, 532}, {122, 478}}, kDarkTan, kLine);
    out += inkedPolygon({{122, 478}, {150, 492}, {214, 484}, {190, 472}}, kLightBirch, kLine);
    out += inkedRect(170, 504, 30, 18, palette::cream, 1.2);
    return out;
}

std::string wasteBin() {
    std::string out;
    out += shadowOval(330, 630, 30, 6);
    out += inkedEllipse(330, 574, 27, 7, kLightSoot, kLine);
    // A ball of paper poking out.
    out += inkedPath("M316 574 L322 560 L334 558 L344 566 L342 576Z", palette::cream, kThin);
    // The front goes over the rim and the paper ball, which is what makes the ball look as if it
    // were inside. The ribs lean slightly inwards as the bin narrows: the one at 312 ends at
    // 312.9.
    out += inkedPolygon({{302, 574}, {358, 574}, {350, 630}, {310, 630}}, kGrey, kLine);
    for (double x = 312; x < 352; x += 8) out += line(x, 580, x + (x - 330) * -0.05, 624, kLightSlate, 1.6);
    return out;
}

std::string floorPapers() {
    std::string out;
    // Papers swept off the desk and out of the safe, a stapler, a pencil.
    out += sheet(62, 598, 46, 18, -8, kSmoke, true);
    out += sheet(770, 600, 50, 18, 10, palette::cream, true);
    out += sheet(936, 620, 46, 16, -6, kIce, true);
    // The shapes are drawn around the origin, and SVG applies the rightmost transform first: the
    // stapler turns about its own middle and is then moved to (232, 612). With the two swapped it
    // would swing around the picture's corner.
    out += group(inkedRect(-18, -6, 36, 12, palette::charcoal, kThin, 3) + inkedRect(-16, -10, 30, 5, palette::steel, 1.2, 2),
                 "translate(232 612) rotate(12)");
    out += group(inkedRect(-22, -2.5, 44, 5, palette::mustard, 1.2, 1) + polygon({{22, -2.5}, {30, 0}, {22, 2.5}}, Style::filled(palette::woodPale)),
                 "translate(470 600) rotate(-20)");
    return out;
}

}  // namespace

void drawOffice(std::string& sketch) {
    // The fixed seed gives the same binders and folders on each run. bookcase must draw before
    // desk, since both take from this one sequence.
    Rng rng(2);
    sketch += wall();
    sketch += tileFloor(kView, kCarpet, kCarpet.lighter(0.04), 20, 9);
    sketch += flatRect(0, 430, 1024, 40, rgb(0, 0, 0), 0.14);
    // The right side is evaluated in full before anything is appended, so whatever the call puts
    // into sketch itself stands ahead of the shapes it returns. The later calls that take sketch
    // rely on the same order.
    sketch += blindsWindow(sketch);
    sketch += bookcase(rng);
    sketch += corkBoard();
    sketch += highShelf();
    sketch += filingCabinet();
    sketch += coatStand();
    sketch += safe();
    // Dusk through the blinds, in stripes on the carpet.
    for (int i = 0; i < 6; ++i) {
        const double y = 470 + i * 22;
        sketch += flatPolygon({{770 - i * 30, y}, {880 - i * 30, y}, {860 - i * 32, y + 10}, {746 - i * 32, y + 10}}, kStraw, 0.12);
    }
    sketch += spilledBox();
    sketch += floorPapers();
    sketch += desk(rng);
    sketch += wasteBin();
    sketch += pendantLamp(sketch);
    // This centre is the shade of the desk lamp, spelled out again here; move both together. It
    // follows the desk so that the light falls on it, and the vignette comes last to cover the
    // whole scene.
    sketch += glow(sketch, 502, 470, 90, palette::lampLight, 0.3);
    sketch += vignette(sketch, 0.45);
}

}  // namespace art::scene
