// Case 10, the museum, after hours: a red gallery of gilt-framed paintings over a marble
// floor, a tall vitrine and a bench at the left, the robbed pedestal in the middle behind its
// ropes, a bust and a display table at the right. `artgen OUT --tap-boxes` draws where its
// objects lie.

#include <tuple>

#include "Scenes.h"

namespace art::scene {

namespace {

// Draws the museum gallery as SVG text, built up the same way as a stack of painted layers:
// drawMuseum appends walls, floor, exhibits and loose objects to the caller's sketch, and whatever
// comes later covers what came before. The helpers take no picture and return their own piece in
// absolute coordinates, so they depend on each other only through position and call order. The
// sole random generator lives inside pedestal and has a fixed seed. The 470 in kView matches the
// foot of the wall (410 + 60), where the floor's sheen also begins.
const View kView{512, 260, 470};
constexpr Color kWall = palette::wine;
constexpr Color kMarble = hex("#e8e2d4");
constexpr Color kMarbleDark = palette::stone;
// The rest of the museum's own colours, beside the house palette (Svg.h).
constexpr Color kAubergine = hex("#3a2230");
// kBone, kIce, kSky and kView exist in SceneLivingRoom.cpp too, with different values. The unnamed
// namespace keeps each set private to its own source, so these cannot go into a shared header as
// they stand.
constexpr Color kAzure = hex("#5aa0c8");
constexpr Color kBone = hex("#d8d2c4");
constexpr Color kCoffee = hex("#5a2a34");
constexpr Color kCrimson = hex("#a02838");
constexpr Color kDarkChocolate = hex("#3a1820");
constexpr Color kDarkLinen = hex("#f0ece2");
constexpr Color kDenim = hex("#3f6fa0");
constexpr Color kIce = hex("#cfe6ee");
constexpr Color kLightChocolate = hex("#4a2028");
constexpr Color kLightLinen = hex("#f4efe4");
constexpr Color kMaroon = hex("#5a2030");
constexpr Color kMustard = hex("#e0a83a");
constexpr Color kRed = hex("#c23b2f");
constexpr Color kSaffron = hex("#e8b93c");
constexpr Color kSky = hex("#8ec4d8");

// The brass rail at 404 to 414 covers the seam at 410 between the stripes and the wood. The lamps
// are part of the wall, so paintings and furniture drawn later cover their beams.
std::string walls() {
    std::string out;
    out += stripes(0, 0, 1024, 410, kWall, kWall.darker(0.06), 36, 14);
    out += flatRect(0, 410, 1024, 60, palette::woodDeep);
    for (double x = 8; x < 1024; x += 100) out += inkedRect(x, 418, 86, 44, palette::woodDeep.lighter(0.08), kThin, 2);
    out += inkedRect(-4, 404, 1032, 10, palette::brass, kLine, 2);
    out += inkedRect(-4, -4, 1032, 26, palette::cream, kLine);
    out += flatRect(0, 22, 1024, 8, rgb(0, 0, 0), 0.15);
    out += line(0, 58, 1024, 58, palette::brass, 4);
    // Spotlights on a track.
    out += inkedRect(-4, 30, 1032, 8, palette::charcoal, kThin);
    for (double lx : {120.0, 400.0, 600.0, 780.0, 950.0}) {
        out += inkedPolygon({{lx - 8, 38}, {lx + 8, 38}, {lx + 12, 56}, {lx - 12, 56}}, palette::charcoal, kThin);
        // Each beam widens from 20 at the lamp to 140 at y = 300. At an opacity of 0.07 the
        // stripes still show through.
        out += flatPolygon({{lx - 10, 56}, {lx + 10, 56}, {lx + 70, 300}, {lx - 70, 300}}, palette::lampLight, 0.07);
    }
    return out;
}

// Here cx is the middle of the plate and y its top edge. The second line stops at cx + 6 instead
// of cx + 14, like the short last line of a caption.
std::string plaque(double cx, double y) {
    return inkedRect(cx - 20, y, 40, 14, palette::cream, kThin, 2) + line(cx - 14, y + 5, cx + 14, y + 5, palette::stoneDark, 1) +
           line(cx - 14, y + 9, cx + 6, y + 9, palette::stoneDark, 1);
}

// Each plaque sits under the middle of its frame with a gap of 10. For the first, 326 + 150 / 2 =
// 401 and 96 + 200 + 10 = 306. These sums are done by hand, so resizing a painting means redoing
// its plaque.
std::string paintings() {
    std::string out;
    out += painting(326, 96, 150, 200, palette::brass, 1, 101) + plaque(401, 306);
    out += painting(690, 108, 190, 150, palette::brass, 0, 102) + plaque(785, 268);
    out += painting(904, 120, 104, 130, palette::brass, 4, 103) + plaque(956, 260);
    out += painting(26, 124, 100, 120, palette::brass, 2, 104) + plaque(76, 254);
    // The security camera, watching the pedestal.
    out += inkedRect(996, 70, 10, 20, palette::charcoal, kThin);
    out += group(inkedRect(-30, -10, 40, 20, palette::cream, kLine, 4) + inkedRect(-40, -6, 12, 12, palette::charcoal, kThin, 2) + inkedCircle(-40, 0, 3, kRed, 0),
                 "translate(1000 96) rotate(20)");
    return out;
}

// Positions are offsets from x and top, so the case and its contents move as one. The contents
// come after the dark interior and before the glass highlight, which must lie over them.
std::string vitrine() {
    std::string out;
    const double x = 150, w = 142, top = 195, bottom = 492;
    out += shadowOval(x + w / 2 + 8, bottom + 2, w / 2 + 10, 8, 0.25);
    out += block(kView, x, top, w, bottom - top, kView.depthTo(bottom), palette::woodDark);
    out += inkedRect(x + 10, top + 10, w - 20, 230, kAubergine, kThin);
    // Things inside: an urn, a mask, a plate on a stand.
    out += vase(x + 40, top + 112, 60, palette::ochre, rgb(0, 0, 0));
    // The mask is symmetrical about x + 106: its sides are at 84 and 128, and its eyes at 98 and
    // 114, 8 to either side.
    out += inkedPath("M" + num(x + 84) + " " + num(top + 60) + " Q" + num(x + 84) + " " + num(top + 30) + " " + num(x + 106) + " " + num(top + 30) +
                     " Q" + num(x + 128) + " " + num(top + 30) + " " + num(x + 128) + " " + num(top + 60) + " Q" + num(x + 128) + " " +
                     num(top + 100) + " " + num(x + 106) + " " + num(top + 104) + " Q" + num(x + 84) + " " + num(top + 100) + " " +
                     num(x + 84) + " " + num(top + 60) + "Z",
                 palette::brass, kThin);
    out += inkedEllipse(x + 98, top + 58, 6, 4, palette::ink, 0) + inkedEllipse(x + 114, top + 58, 6, 4, palette::ink, 0);
    // The shelf board comes after the urn, whose base line is the board's top edge, so it gives
    // the urn a clean edge to stand on.
    out += inkedRect(x + 12, top + 112, w - 24, 6, palette::woodDark, kThin);
    out += inkedEllipse(x + 70, top + 180, 34, 34, kLightLinen, kThin);
    out += inkedEllipse(x + 70, top + 180, 22, 22, kDenim, 1.2);
    out += inkedRect(x + 62, top + 212, 16, 24, palette::woodDark, 1.2);
    // The glass catches the light.
    out += flatPolygon({{x + 16, top + 230}, {x + 40, top + 230}, {x + 84, top + 12}, {x + 60, top + 12}}, rgb(255, 255, 255), 0.18);
    out += inkedRect(x + 8, top + 244, w - 16, bottom - top - 256, palette::woodDark.lighter(0.06), kThin, 2);
    out += inkedRect(x - 6, top - 10, w + 12, 12, palette::woodDark.lighter(0.12), kLine, 2);
    return out;
}

// The seat's front edge covers the tops of the legs: they start at 556 and it reaches down to 560,
// so it has to be drawn after them.
std::string bench() {
    std::string out;
    out += shadowOval(130, 626, 104, 10, 0.3);
    for (double lx : {46.0, 210.0}) out += inkedRect(lx - 6, 556, 12, 66, palette::brass, kLine, 2);
    out += line(46, 600, 210, 600, palette::brass, 4);
    out += inkedPolygon({{30, 548}, {228, 548}, {218, 532}, {40, 532}}, kCoffee, kLine);
    out += inkedRect(26, 546, 206, 14, kLightChocolate, kLine, 4);
    for (double bx = 60; bx < 220; bx += 40) out += circle(bx, 540, 2, Style::filled(kDarkChocolate));
    return out;
}

// The posts at 472 and 720 are evenly spaced about 596, the pedestal's centre line. The rope's
// ends and control point are written out as numbers, so they do not follow if the posts are moved.
std::string ropes() {
    std::string out;
    for (double sx : {472.0, 720.0}) {
        out += shadowOval(sx, 520, 16, 4);
        out += inkedEllipse(sx, 516, 14, 4, palette::brass, kThin);
        out += inkedRect(sx - 3, 446, 6, 70, palette::brass, kThin, 2);
        out += inkedCircle(sx, 444, 6, palette::brass, kThin);
    }
    // The same curve is stroked twice, 8 wide in ink and then 5 in red, which leaves an outline of
    // 1.5 on each side. Both path strings must stay identical. With ends at 450 and control at
    // 500, the rope hangs to 475.
    out += path("M472 450 Q596 500 720 450", Style().withStroke(palette::ink, 8));
    out += path("M472 450 Q596 500 720 450", Style().withStroke(kCrimson, 5));
    return out;
}

std::string pedestal() {
    std::string out;
    const Color marble = kDarkLinen;
    out += shadowOval(596, 546, 80, 10, 0.3);
    out += block(kView, 536, 500, 120, 42, 0.05, marble);
    out += inkedRect(556, 292, 80, 210, marble, kLine);
    for (double fx = 568; fx < 630; fx += 12) out += line(fx, 298, fx, 496, marble.darker(0.12), 2);
    out += block(kView, 540, 278, 112, 16, 0.05, marble.lighter(0.1));
    // What is left of the glass case: broken panes standing on the top.
    const Color glass = kIce;
    out += polygon({{544, 278}, {544, 214}, {560, 204}, {566, 226}, {560, 250}, {572, 278}},
                   Style::filled(glass).withOpacity(0.55).withStroke(palette::ink, kThin));
    out += polygon({{648, 278}, {648, 222}, {634, 206}, {630, 240}, {640, 256}, {626, 278}},
                   Style::filled(glass).withOpacity(0.55).withStroke(palette::ink, kThin));
    out += line(548, 262, 558, 226, rgb(255, 255, 255), 2);
    out += line(644, 262, 638, 232, rgb(255, 255, 255), 2);
    out += inkedRect(570, 300, 52, 18, palette::brass, kThin, 2);
    out += text(596, 313, 9, "THE STAR", Style::filled(palette::ink));
    // Glass scattered on the floor about its foot.
    Rng rng(105);
    // Twelve tries, not twelve shards: those landing between 556 and 656 are dropped to keep the
    // floor before the pedestal clear. A dropped try uses two random numbers and a kept one eight,
    // so changing the bounds reshuffles the shards after it.
    for (int i = 0; i < 12; ++i) {
        const double x = rng.range(500, 700), y = rng.range(548, 600);
        if (x > 556 && x < 656) continue;
        // Braced lists are evaluated from left to right, so these six draws happen in a fixed
        // order and the seed gives the same shards with any compiler. Ordinary function arguments
        // would not promise that.
        out += polygon({{x, y}, {x + rng.range(6, 14), y - rng.range(2, 6)}, {x + rng.range(2, 10), y + rng.range(3, 7)}},
                       Style::filled(glass).withStroke(palette::ink, 1));
    }
    return out;
}

// The bust is stacked upwards, and each layer hides the join with the one below: base, shoulders,
// then head and neck down to 330 over the shoulders, and hair last.
std::string bust() {
    std::string out;
    const Color stone = kBone;
    out += shadowOval(812, 514, 60, 8, 0.25);
    out += block(kView, 770, 380, 90, 130, 0.06, palette::charcoal.lighter(0.3));
    out += inkedRect(780, 392, 70, 20, palette::brass, kThin, 2);
    out += inkedPolygon({{786, 380}, {844, 380}, {838, 366}, {792, 366}}, stone.darker(0.1), kLine);
    out += inkedPath("M782 366 Q780 330 814 326 Q848 330 846 366Z", stone, kLine);
    out += inkedPath("M800 330 L798 312 Q796 276 815 274 Q834 276 832 312 L830 330Z", stone, kLine);
    out += inkedPath("M796 296 Q794 262 815 262 Q838 262 834 298 Q830 282 815 282 Q800 282 796 296Z", stone.darker(0.12), kThin);
    return out;
}

// The table is 140 wide from 896, so it ends at 1036 and the picture's edge at 1024 cuts off its
// right end. The rail is drawn after the legs and covers their tops.
std::string displayTable() {
    std::string out;
    const double x = 896, w = 140, top = 403, bottom = 510;
    out += shadowOval(x + w / 2, bottom + 2, w / 2, 8, 0.25);
    for (double lx : {x + 8.0, x + w - 20.0}) out += inkedRect(lx, top + 30, 12, bottom - top - 30, palette::woodDark, kLine, 2);
    out += inkedRect(x, top + 12, w, 24, palette::woodDark, kLine, 2);
    out += block(kView, x, top, w, 12, 0.1, kIce);
    // The 0.1 must equal the depth given to block() above. It finds the far edge of the top, and
    // the velvet and dagger are laid between that and the front edge.
    const double back = blockBackY(kView, top, 0.1);
    // Seen through the glass: a dagger and a string of beads on velvet.
    out += flatPolygon({{x + 6, top - 1}, {x + w - 6, top - 1}, {x + w - 10, back + 2}, {x + 12, back + 2}}, kMaroon, 0.7);
    out += line(x + 90, top - 4, x + 130, back + 4, palette::chrome, 3);
    out += line(x + 86, top - 2, x + 96, top - 8, palette::brass, 4);
    return out;
}

std::string closedSign() {
    std::string out;
    out += shadowOval(420, 598, 26, 5);
    out += line(420, 596, 420, 520, palette::ink, 5) + line(420, 596, 420, 520, palette::brass, 2.5);
    out += inkedEllipse(420, 594, 18, 5, palette::brass, kThin);
    // The board reaches down to 526 and the post starts at 520, so drawing the board second hides
    // the post's end.
    out += inkedRect(384, 492, 72, 34, palette::cream, kLine, 4);
    out += text(420, 506, 9, "GALLERY", Style::filled(kWall));
    out += text(420, 519, 9, "CLOSED", Style::filled(kWall));
    return out;
}

// The night cleaner's cart, left where the alarm stopped the round.
std::string cleanersCart() {
    std::string out;
    out += shadowOval(940, 646, 80, 10, 0.28);
    out += inkedRect(872, 560, 136, 12, palette::charcoal, kThin, 3);
    out += inkedRect(872, 616, 136, 12, palette::charcoal, kThin, 3);
    for (double lx : {878.0, 1000.0}) out += inkedRect(lx - 3, 560, 6, 70, palette::chrome, kThin, 2);
    out += inkedCircle(884, 636, 8, palette::charcoal, kThin) + inkedCircle(996, 636, 8, palette::charcoal, kThin);
    out += inkedPolygon({{884, 560}, {936, 560}, {930, 516}, {890, 516}}, kMustard, kLine);  // a bucket
    out += inkedEllipse(910, 516, 21, 5, kSky, kThin);
    // The handle is a thick ink line under a thinner pale one, giving an edge of 1.5. It reaches
    // up to 396, across the display table, so the cart has to be drawn after that table.
    out += line(926, 520, 1016, 396, palette::ink, 7) + line(926, 520, 1016, 396, palette::woodPale, 4);
    out += bottle(966, 560, 46, kAzure, palette::cream);
    out += inkedRect(984, 530, 20, 30, palette::cream, kThin, 3);
    out += inkedRect(890, 576, 100, 36, kDenim, kThin, 3);  // a bin bag hung on the cart
    return out;
}

std::string leaflets() {
    std::string out;
    // Gallery leaflets knocked off the bench.
    out += sheet(196, 640, 38, 22, 8, kSaffron, false);
    out += sheet(238, 628, 36, 20, -6, kLightLinen, true);
    out += sheet(286, 646, 38, 20, 4, kSky, false);
    return out;
}

}  // namespace

// Like the living room's entry point, this only appends. The paintings come early because the
// bust's head overlaps the plaque of the wide one.
void drawMuseum(std::string& sketch) {
    sketch += walls();
    sketch += tileFloor(kView, kMarble, kMarbleDark, 10, 7);
    // The marble's sheen, and the wall's reflection.
    sketch += flatPolygon({{0, 470}, {1024, 470}, {1024, 520}, {0, 520}}, kWall, 0.12);
    sketch += paintings();
    sketch += vitrine();
    sketch += ropes();
    sketch += pedestal();
    sketch += bust();
    sketch += displayTable();
    sketch += closedSign();
    sketch += bench();
    sketch += cleanersCart();
    sketch += leaflets();
    // The glow is centred on x = 596, just above the pedestal's top at 278, and drawn late so that
    // it falls over the broken panes. The vignette comes last and shades the whole picture, the
    // glow included.
    sketch += glow(sketch, 596, 240, 160, palette::lampLight, 0.3);
    sketch += vignette(sketch, 0.45);
}

}  // namespace art::scene
