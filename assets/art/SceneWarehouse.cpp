// Case 5, the warehouse: a tall shed of corrugated steel lit from high windows, racking on
// both sides, crates stacked in the middle, a roller door half open on the yard, pallets on
// the concrete. `artgen OUT --tap-boxes` draws where its objects lie.

#include <tuple>

#include "Scenes.h"

namespace art::scene {

namespace {

// Assembles the warehouse picture as SVG text from the back wall to the foreground. Each helper
// returns its shapes and drawWarehouse appends them, so the order of the calls decides what hides
// what; sack, drum, rack and hazardStrip are building blocks with parameters. There is no random
// source, so all variation is in literal numbers. The wall meets the floor at 470, which is also
// the last number of kView, and many helpers repeat it as a literal, so the view and those
// literals have to be changed together.
const View kView{512, 330, 470};
constexpr Color kSteel = hex("#9aa3a8");
constexpr Color kBlock = hex("#8a96a0");
constexpr Color kFloor = hex("#8c8a84");
constexpr Color kUpright = hex("#3f5f8a");
constexpr Color kBeam = hex("#d9742e");
constexpr Color kCard = hex("#c9a468");
// The rest of the warehouse's own colours, beside the house palette (Svg.h).
constexpr Color kBeige = hex("#d9cfb0");
constexpr Color kBrass = hex("#b8983a");
constexpr Color kCobalt = hex("#2f5f8a");
constexpr Color kCornflower = hex("#6a8fb0");
constexpr Color kDarkBone = hex("#e0d6b8");
constexpr Color kDarkRed = hex("#c9302c");
constexpr Color kDarkSaffron = hex("#e8c33a");
constexpr Color kFern = hex("#3f7a4a");
constexpr Color kGraphite = hex("#4a4844");
constexpr Color kGrey = hex("#7a8288");
constexpr Color kIce = hex("#dfeef4");
constexpr Color kLightBone = hex("#e8e2d0");
constexpr Color kLightRed = hex("#c9473c");
constexpr Color kLightSaffron = hex("#f2c230");
constexpr Color kPine = hex("#3f5a4a");
constexpr Color kPutty = hex("#cfc4a0");
constexpr Color kRed = hex("#c23b2f");
constexpr Color kSilver = hex("#b8bec4");
constexpr Color kSmoke = hex("#cfe3ea");
constexpr Color kSnow = hex("#f4f8f8");
constexpr Color kSoot = hex("#2a2a34");
constexpr Color kTan = hex("#d9c07a");

std::string shed(std::string& sketch) {
    std::string out;
    out += flatRect(0, 0, 1024, 250, kSteel);
    // One rib every 16 units: a light band of 6 and a dark line at 12, which together suggest a
    // rounded fold.
    for (double x = 0; x < 1024; x += 16) {
        out += flatRect(x, 0, 6, 250, kSteel.lighter(0.1));
        out += line(x + 12, 0, x + 12, 250, kSteel.darker(0.12), 1.5);
    }
    // High windows, daylight through them.
    const std::string daylight = linearGradient(sketch, 0, 40, 0, 124, {{0, kIce}, {1, palette::sky}}, Space::Picture);
    out += inkedRect(90, 38, 844, 86, palette::slate, kLine);
    // Panes of 61 on a step of 69 leave bars of 8. The twelfth starts at 857, and the strict
    // comparison keeps out one at 926. The gradient runs in picture coordinates, so all panes
    // share one sky instead of each starting afresh.
    for (double x = 98; x < 926; x += 69) {
        out += rect(x, 46, 61, 70, Style::filledWith(daylight).withStroke(palette::ink, kThin));
        out += line(x, 81, x + 61, 81, palette::slate, 3);
    }
    // Concrete blocks below.
    out += flatRect(0, 250, 1024, 220, kBlock);
    for (double y = 250; y < 470; y += 22) {
        out += line(0, y, 1024, y, kBlock.darker(0.14), 1.4);
        // Odd courses are shifted by 32, half a block, so the joints are staggered as in laid
        // masonry. At y 272 the division gives 1 and the joints start at 32; at 294 it gives 2 and
        // they start at 0 again.
        const double shift = (static_cast<int>((y - 250) / 22) % 2) * 32;
        for (double x = shift; x < 1024; x += 64) out += line(x, y, x, y + 22, kBlock.darker(0.14), 1.4);
    }
    out += inkedRect(-4, 244, 1032, 10, palette::slate, kLine);
    // The roof trusses.
    out += inkedRect(-4, -4, 1032, 24, palette::charcoal, kLine);
    // Each pass draws one peak, from (x, 20) up to (x + 64, 4) and down to (x + 128, 20), so
    // neighbours meet exactly and eight of them span the picture.
    for (double x = 0; x < 1024; x += 128) {
        out += line(x, 20, x + 64, 4, palette::charcoal.lighter(0.2), 4);
        out += line(x + 64, 4, x + 128, 20, palette::charcoal.lighter(0.2), 4);
    }
    return out;
}

// The yard, its ground and the van are painted first and the shutter is then lowered over them.
// The opening, 522 to 662 with its foot at 470, is repeated as literals in the hazardStrip call of
// drawWarehouse.
std::string rollerDoor(std::string& sketch) {
    std::string out;
    const double x = 522, w = 140, top = 262, bottom = 470;
    out += inkedRect(x - 10, top - 14, w + 20, bottom - top + 14, palette::charcoal, kLine);
    const std::string yard = linearGradient(sketch, 0, 390, 0, 470, {{0, kSmoke}, {1, kLightBone}}, Space::Picture);
    out += rect(x, 390, w, 80, Style::filledWith(yard));
    out += flatRect(x, 440, w, 30, palette::stone);
    out += flatRect(x + 20, 414, 60, 30, kCornflower);  // a van in the yard
    out += inkedCircle(x + 34, 446, 6, palette::charcoal, 1.2) + inkedCircle(x + 70, 446, 6, palette::charcoal, 1.2);
    // Fifteen slats of 9 start at 262. The last begins at 388 and ends at 397, past the yard's
    // upper edge at 390, so no gap can show between shutter and daylight.
    for (double y = top; y < 390; y += 9) {
        out += flatRect(x, y, w, 9, kSilver);
        out += line(x, y + 9, x + w, y + 9, kGrey, 1.4);
    }
    out += inkedRect(x + w / 2 - 12, 380, 24, 8, palette::charcoal, kThin, 2);
    // Hazard stripes and a sign over it.
    for (double sx = x - 10; sx < x + w + 10; sx += 20)
        out += flatPolygon({{sx, 232}, {sx + 10, 232}, {sx + 20, 246}, {sx + 10, 246}}, palette::ink);
    out += inkedRect(x + 8, 196, w - 16, 30, palette::cream, kThin, 3);
    out += text(x + w / 2, 217, 15, "LOADING BAY", Style::filled(palette::charcoal));
    return out;
}

std::string hazardStrip(double x0, double x1, double y, double h) {
    std::string out = flatRect(x0, y, x1 - x0, h, kLightSaffron);
    // The bands lean left in proportion to the height, by 0.7 of it, so the angle stays the same
    // for any h. At a height of 8 the foot is shifted by 5.6.
    for (double sx = x0; sx < x1; sx += 20) out += flatPolygon({{sx, y}, {sx + 10, y}, {sx + 10 - h * 0.7, y + h}, {sx - h * 0.7, y + h}}, palette::ink);
    return out + rect(x0, y, x1 - x0, h, Style::filled(palette::ink).withOpacity(0).withStroke(palette::ink, kThin));
}

std::string floorMarks() {
    std::string out;
    // Painted lanes towards the door, and oil stains.
    for (double fx : {500.0, 684.0}) {
        // Scales distances from the vanishing point between the wall's foot and the lower edge at
        // 768: (768 - 330) / (470 - 330) is about 3.13. The lane at 500 to 508 thus widens to
        // about 474.5 to 499.5 at the bottom. kView.vy must differ from 470, or this divides by
        // zero.
        const double s = (768 - kView.vy) / (470 - kView.vy);
        out += flatPolygon({{fx, 470}, {fx + 8, 470}, {kView.vx + (fx + 8 - kView.vx) * s, 768}, {kView.vx + (fx - kView.vx) * s, 768}},
                    kDarkSaffron, 0.85);
    }
    // Only the first entry names std::tuple; the list takes its element type from it, so that
    // entry has to keep the name if the stains are reordered.
    for (const auto& [x, y, rx] : {std::tuple{620.0, 540.0, 40.0}, {280.0, 600.0, 30.0}, {760.0, 500.0, 22.0}})
        out += ellipse(x, y, rx, rx * 0.3, Style::filled(kGraphite).withOpacity(0.35));
    return out;
}

// Pallet racking: uprights at the ends, orange beams at the given heights (their tops).
std::string rack(double x, double w, double bottom, const std::vector<double>& beams) {
    std::string out;
    // One depth for the whole rack, worked out from its foot, so the beams and the rear posts
    // recede by the same amount.
    const double k = kView.depthTo(bottom);
    const double top = 150;
    for (double ux : {x, x + w - 12}) {
        const auto back = kView.toward(ux + 6, top, k);
        // The end height reduces to 466 whatever bottom is: the rear posts stop just above the
        // wall's foot at 470, while the front ones reach down to bottom. They are drawn first so
        // that beams and front uprights pass before them.
        out += line(back.first, back.second, back.first, bottom - (bottom - 470) - 4, kUpright.darker(0.3), 8);
    }
    for (double b : beams) {
        out += block(kView, x, b, w, 12, k, kBeam, kLine);
    }
    for (double ux : {x, x + w - 12}) {
        out += inkedRect(ux, top, 12, bottom - top, kUpright, kLine);
        for (double hy = top + 10; hy < bottom - 8; hy += 22) out += inkedCircle(ux + 6, hy, 2, kUpright.darker(0.4), 0);
    }
    out += inkedRect(x - 4, bottom - 6, 20, 6, palette::charcoal, kThin);
    out += inkedRect(x + w - 16, bottom - 6, 20, 6, palette::charcoal, kThin);
    return out;
}

// Stands on base, centred on cx. The sides are curves pulled 4 outwards at 0.6 of the height and
// the top is 6 narrower on each side, which gives a filled look. For a width of 60 at 262 the foot
// runs from 232 to 292 and the top from 238 to 286. The seam is 16 shorter than the width, so w
// should stay well above that.
std::string sack(double cx, double base, double w, double h, const Color& c) {
    return inkedPath("M" + num(cx - w / 2) + " " + num(base) + " Q" + num(cx - w / 2 - 4) + " " + num(base - h * 0.6) + " " + num(cx - w / 2 + 6) + " " +
                     num(base - h) + " L" + num(cx + w / 2 - 6) + " " + num(base - h) + " Q" + num(cx + w / 2 + 4) + " " + num(base - h * 0.6) +
                     " " + num(cx + w / 2) + " " + num(base) + "Z",
                 c, kThin) +
           line(cx - w / 2 + 8, base - h * 0.5, cx + w / 2 - 8, base - h * 0.5, c.darker(0.2), 1.5);
}

// Goods come first and the rack last, so beams and uprights pass in front of them. The upper two
// levels stand at 196 and 330, the same values as the beam tops in the rack call; change them in
// pairs. The bottom goods stand at 468 on a pallet instead, and the beam at 456 crosses their
// lower part.
std::string leftRack() {
    std::string out;
    const double x = 88, w = 256, bottom = 482;
    out += flatRect(x + 12, 150, w - 24, bottom - 150, rgb(0, 0, 0), 0.12);
    // Top level: boxes either side of the walkie-talkie's place.
    out += cardboardBox(kView, 102, 196, 70, 54, 0.05, kCard);
    out += cardboardBox(kView, 146, 196, 38, 30, 0.04, kCard.lighter(0.08));
    out += cardboardBox(kView, 254, 196, 80, 62, 0.05, kCard.darker(0.05));
    // Middle: crates and sacks; bottom: a pallet of sacks.
    out += crate(kView, 102, 330, 110, 100, 0.05, palette::woodPale);
    out += sack(262, 330, 60, 50, kBeige) + sack(306, 330, 50, 44, kPutty) + sack(282, 290, 56, 40, kDarkBone);
    out += inkedRect(100, 468, 236, 10, palette::woodPale.darker(0.1), kThin);
    out += cardboardBox(kView, 106, 468, 100, 90, 0.05, kCard);
    out += cardboardBox(kView, 214, 468, 114, 70, 0.05, kCard.lighter(0.05));
    out += rack(x, w, bottom, {196, 330, 456});
    return out;
}

// A steel drum standing with its foot at (cx, base).
std::string drum(double cx, double base, double w, double h, const Color& paint) {
    std::string out;
    // All details scale with w and h, so small drums on a shelf and the large one in front share
    // this code. The lid is an ellipse centred on base - h and rises above it by 0.12 of the
    // width: a drum 36 wide and 80 high on 356 reaches about 271.7, which matters when fitting one
    // under a beam.
    out += shadowOval(cx + 4, base, w * 0.6, w * 0.1, 0.28);
    out += inkedRect(cx - w / 2, base - h, w, h, paint, kLine, 4);
    for (double t : {0.2, 0.8}) out += line(cx - w / 2 + 1, base - h * t, cx + w / 2 - 1, base - h * t, paint.darker(0.3), 3);
    out += flatRect(cx + w * 0.18, base - h + 3, w * 0.18, h - 6, paint.darker(0.18));
    out += flatRect(cx - w * 0.36, base - h + 3, w * 0.08, h - 6, paint.lighter(0.25));
    out += inkedEllipse(cx, base - h, w / 2, w * 0.12, paint.lighter(0.1), kLine);
    out += inkedCircle(cx + w * 0.22, base - h, w * 0.05, paint.darker(0.3), 1);
    return out;
}

// Here all three levels stand directly on beams, at 232, 356 and 470, and the list given to rack
// has to repeat these values. The left edge at 672 meets the outer edge of the door frame.
std::string rightRack() {
    std::string out;
    const double x = 672, w = 244, bottom = 492;
    out += flatRect(x + 12, 150, w - 24, bottom - 150, rgb(0, 0, 0), 0.12);
    out += cardboardBox(kView, 684, 232, 46, 44, 0.05, kCard);
    out += cardboardBox(kView, 812, 232, 92, 70, 0.05, kCard.darker(0.06));
    out += drum(716, 356, 36, 80, kFern) + drum(770, 356, 36, 80, kFern) + drum(824, 356, 36, 80, kLightRed);
    out += cardboardBox(kView, 864, 356, 42, 50, 0.05, kCard);
    out += crate(kView, 690, 470, 120, 90, 0.05, palette::woodLight);
    out += cardboardBox(kView, 818, 470, 88, 60, 0.05, kCard);
    out += rack(x, w, bottom, {232, 356, 470});
    return out;
}

std::string wallBoard() {
    std::string out;
    // A board of hooks at the right edge, a sign above, an extinguisher below.
    out += flatRect(950, 312, 80, 124, rgb(0, 0, 0), 0.15);
    out += inkedRect(944, 306, 86, 124, palette::woodPale, kLine, 3);
    out += inkedRect(950, 272, 70, 24, palette::paper, kThin, 3);
    out += text(985, 289, 11, "KEYS", Style::filled(kRed));
    for (const auto& [hx, hy] : {std::pair{958.0, 326.0}, {992.0, 351.0}, {1020.0, 326.0}}) out += inkedRect(hx - 3, hy - 4, 6, 10, palette::chrome, 1.2, 2);
    out += path("M954 330 q-4 30 6 46 q10 16 -2 30", Style().withStroke(palette::ink, 5));
    // The same curve again, thinner, over the ink one: 2.6 on 5 leaves an edge of 1.2 on each
    // side. Both path strings must stay identical.
    out += path("M954 330 q-4 30 6 46 q10 16 -2 30", Style().withStroke(kSoot, 2.6));
    out += shadowOval(988, 542, 20, 4);
    out += inkedRect(976, 462, 24, 78, kDarkRed, kLine, 8);
    out += inkedRect(980, 450, 16, 14, palette::charcoal, kThin, 2);
    out += path("M996 456 q16 4 12 30", Style().withStroke(palette::ink, 3));
    out += inkedRect(978, 486, 20, 18, palette::cream, 1.2, 1);
    return out;
}

std::string middleCrates() {
    std::string out;
    out += shadowOval(444, 502, 94, 10, 0.3);
    out += crate(kView, 366, 500, 152, 120, 0.06, palette::woodPale);
    out += inkedRect(392, 470, 100, 18, palette::cream.darker(0.05), kThin, 1);
    out += text(442, 484, 12, "FRAGILE", Style::filled(kRed));
    // Stands on the crate below: 500 less its height of 120 gives 380. A change to the lower
    // crate's height needs the same change here.
    out += crate(kView, 388, 380, 108, 82, 0.05, palette::woodLight);
    out += cardboardBox(kView, 524, 500, 56, 40, 0.05, kCard);
    return out;
}

std::string barrels() {
    std::string out;
    out += drum(34, 610, 112, 132, kCobalt);
    out += inkedRect(10, 532, 44, 30, palette::cream, kThin, 2);
    out += polygon({{32, 537}, {42, 556}, {22, 556}}, Style::outlined(kLightSaffron, 1.2));
    return out;
}

std::string palletWithSacks() {
    std::string out;
    out += shadowOval(850, 628, 104, 12, 0.3);
    out += block(kView, 756, 598, 188, 10, 0.07, palette::woodPale);
    out += inkedRect(756, 608, 188, 8, palette::woodPale.darker(0.15), kThin);
    for (double bx : {760.0, 842.0, 924.0}) out += inkedRect(bx, 606, 16, 16, palette::woodLight, kThin);
    // The second sack stands at 556, 4 below the top of the first at 552, so they overlap and the
    // upper one seems to sink in.
    out += sack(910, 598, 62, 46, kBeige) + sack(900, 556, 56, 40, kPutty);
    return out;
}

std::string brokenCrate() {
    std::string out;
    out += shadowOval(372, 640, 64, 9, 0.25);
    out += flatPolygon({{310, 640}, {440, 640}, {424, 620}, {330, 616}}, kTan, 0.9);  // spilled straw
    // The stalks start 9 apart but end 8 apart, so their lean changes from right to left across
    // the heap: the first goes from 316 to 326, the last from 433 to 430. The remainder by 3
    // varies their tips between 620, 624 and 628.
    for (int i = 0; i < 14; ++i) out += line(316 + i * 9, 636, 326 + i * 8, 620 + (i % 3) * 4, kBrass, 1.4);
    out += inkedPolygon({{330, 630}, {390, 630}, {394, 580}, {336, 572}}, palette::woodPale, kLine);
    out += inkedPolygon({{390, 630}, {420, 618}, {418, 574}, {394, 580}}, palette::woodPale.darker(0.2), kLine);
    out += line(336, 600, 392, 604, palette::woodMid, 2);
    out += group(inkedRect(-34, -5, 68, 10, palette::woodPale, kThin), "translate(300 624) rotate(-18)");
    return out;
}

std::string palletJack() {
    std::string out;
    out += shadowOval(640, 620, 80, 8, 0.25);
    out += inkedRect(580, 598, 130, 14, kBeam, kLine, 3);
    out += inkedCircle(596, 614, 7, palette::charcoal, kThin) + inkedCircle(694, 614, 7, palette::charcoal, kThin);
    out += inkedRect(700, 576, 26, 36, kBeam, kLine, 4);
    // Ink at 7 under charcoal at 4 gives the handle an outline of 1.5 on each side. The grip is
    // added last to cover its upper end at (690, 470).
    out += line(714, 578, 690, 470, palette::ink, 7);
    out += line(714, 578, 690, 470, palette::charcoal, 4);
    out += inkedRect(672, 462, 38, 10, palette::charcoal, kThin, 4);
    return out;
}

std::string lamps(std::string& sketch) {
    std::string out;
    for (double lx : {300.0, 770.0}) {
        out += line(lx, 20, lx, 96, palette::ink, 2);
        out += inkedPath("M" + num(lx - 34) + " 124 Q" + num(lx - 30) + " 96 " + num(lx) + " 96 Q" + num(lx + 30) + " 96 " + num(lx + 34) + " 124Z",
                     kPine, kLine);
        out += inkedEllipse(lx, 124, 26, 4, palette::lampLight, 0);
        // The beam widens from 26 to 130 on either side of the lamp and is very faint, because it
        // is laid over racks and crates that must stay visible through it.
        out += flatPolygon({{lx - 26, 126}, {lx + 26, 126}, {lx + 130, 640}, {lx - 130, 640}}, palette::lampLight, 0.07);
        out += glow(sketch, lx, 130, 80, palette::lampLight, 0.35);
    }
    return out;
}

}  // namespace

void drawWarehouse(std::string& sketch) {
    sketch += shed(sketch);
    sketch += rollerDoor(sketch);
    // The floor goes down before anything that stands or is painted on it; the lanes and the
    // hazard strip would vanish under a later call.
    sketch += tileFloor(kView, kFloor, kFloor.darker(0.04), 8, 6);
    sketch += flatRect(0, 470, 1024, 36, rgb(0, 0, 0), 0.12);
    sketch += floorMarks();
    sketch += hazardStrip(522, 662, 470, 8);
    // Daylight falling from the high windows.
    for (double wx : {160.0, 430.0, 700.0})
        sketch += flatPolygon({{wx, 124}, {wx + 70, 124}, {wx + 260, 620}, {wx + 150, 620}}, kSnow, 0.07);
    sketch += leftRack();
    sketch += rightRack();
    sketch += wallBoard();
    sketch += middleCrates();
    sketch += barrels();
    sketch += palletWithSacks();
    sketch += palletJack();
    sketch += brokenCrate();
    // The lamps follow all the goods so that their light tints them, and the vignette closes the
    // picture over everything.
    sketch += lamps(sketch);
    sketch += vignette(sketch, 0.4);
}

}  // namespace art::scene
