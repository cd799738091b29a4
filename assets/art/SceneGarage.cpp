// Case 7, the garage: a red car in for repair, tools on the pegboard, storage slung overhead,
// a long workbench under a shelf of paint, tyres, a tool chest, oil on the concrete.
// `artgen OUT --tap-boxes` draws where its objects lie.

#include <tuple>

#include "Scenes.h"

namespace art::scene {

namespace {

// The first two values are the point that receding edges run towards. 460 is the y where walls()
// ends and where drawGarage() starts its shading strip, so the three change together. The hotel
// room's file has its own kView, kWall and walls(), which the unnamed namespace keeps apart from
// these.
const View kView{512, 300, 460};
constexpr Color kWall = hex("#b7bec2");
constexpr Color kFloor = hex("#9a978f");
constexpr Color kCar = hex("#b8433a");
// The rest of the garage's own colours, beside the house palette (Svg.h).
constexpr Color kBone = hex("#e8e2d0");
constexpr Color kCamel = hex("#b79e6e");
constexpr Color kConcrete = hex("#8e979c");
constexpr Color kCream = hex("#f4eec0");
constexpr Color kDarkDenim = hex("#3f7fa0");
constexpr Color kDarkPine = hex("#2f5a2a");
constexpr Color kDarkPowder = hex("#a9cfe0");
constexpr Color kDarkRed = hex("#c9302c");
constexpr Color kDarkSmoke = hex("#cfe0e4");
constexpr Color kDarkTomato = hex("#d84a44");
constexpr Color kFern = hex("#3f7a4a");
constexpr Color kGraphite = hex("#4a4644");
constexpr Color kIvory = hex("#fbfbf2");
constexpr Color kLightDenim = hex("#4f7f86");
constexpr Color kLightPine = hex("#2f7a4a");
constexpr Color kLightPowder = hex("#c8d4da");
constexpr Color kLightRed = hex("#c9473c");
constexpr Color kLightSmoke = hex("#dfe8ec");
constexpr Color kLightTomato = hex("#e85a4a");
constexpr Color kMustard = hex("#e0a83a");
constexpr Color kPine = hex("#3f6a3a");
constexpr Color kPineWood = hex("#c9a468");
constexpr Color kSlate = hex("#6a5a8a");
constexpr Color kSnow = hex("#f4f8f2");
constexpr Color kSoot = hex("#2a2628");

std::string walls(std::string& sketch) {
    std::string out;
    out += flatRect(0, 0, 1024, 460, kWall);
    for (double y = 30; y < 380; y += 28) {
        out += line(0, y, 1024, y, kWall.darker(0.1), 1.4);
        // Shifts every other course by half a block: at y 30 the quotient is cut to 1, giving 40,
        // and at y 58 to 2, giving 0.
        const double shift = (static_cast<int>(y / 28) % 2) * 40;
        for (double x = shift; x < 1024; x += 80) out += line(x, y, x, y + 28, kWall.darker(0.1), 1.4);
    }
    // Must follow the courses. The last one starts at y 366 and its upright joints run on to 394,
    // so this strip hides the 14 units below 380.
    out += flatRect(0, 380, 1024, 80, kConcrete);
    out += line(0, 380, 1024, 380, palette::ink, 2);
    // Beams and the strip lights.
    out += inkedRect(-4, -4, 1032, 30, palette::charcoal.lighter(0.1), kLine);
    for (double lx : {190.0, 640.0}) {
        out += inkedRect(lx, 30, 170, 12, palette::chrome, kThin, 4);
        out += inkedRect(lx + 6, 40, 158, 8, kIvory, 1, 4);
        out += glow(sketch, lx + 85, 60, 190, kSnow, 0.35);
    }
    // A frosted window.
    out += window(sketch, 560, 110, 140, 120, palette::slate, kLightSmoke, kLightPowder, 3, 2);
    // A calendar beside it.
    out += inkedRect(724, 150, 60, 80, palette::cream, kThin);
    out += flatRect(726, 152, 56, 34, kDarkDenim);
    out += path("M730 196 H778 M730 206 H778 M730 216 H778 M742 190 V224 M758 190 V224", Style().withStroke(palette::stoneDark, 1));
    return out;
}

std::string pegboard() {
    std::string out;
    const Color board = kPineWood;
    out += flatRect(6, 196, 200, 236, rgb(0, 0, 0), 0.15);
    out += inkedRect(-4, 188, 206, 236, board, kLine);
    for (double y = 200; y < 420; y += 14)
        for (double x = 6; x < 200; x += 14) out += circle(x, y, 1.6, Style::filled(board.darker(0.35)));
    // Tools on their pegs: a saw, a hammer, spanners, screwdrivers, pliers.
    out += inkedPolygon({{92, 210}, {180, 214}, {180, 246}, {96, 234}}, palette::chrome, kThin);
    out += inkedRect(70, 206, 26, 34, kLightRed, kThin, 6);
    // The teeth follow the blade's lower edge, which falls 12 units between x 96 and 180, or about
    // 0.14 per unit. A change to the polygon above needs the same slope here.
    for (double x = 98; x < 180; x += 6) out += line(x, 234 + (x - 98) * 0.14, x + 3, 238 + (x - 98) * 0.12, palette::stoneDark, 1);
    out += inkedRect(140, 270, 8, 60, palette::woodMid, kThin, 2) + inkedRect(126, 262, 36, 16, palette::charcoal, kThin, 3);
    // Each spanner starts 4 lower and is 8 shorter than the one before, so both ends draw in by 4:
    // the first spans y 270 to 340, the last 282 to 328.
    for (int i = 0; i < 4; ++i) {
        const double x = 96 + i * 12;
        out += inkedRect(x, 270 + i * 4, 6, 70 - i * 8, palette::chrome, 1.2, 3);
        // The ring is stroked twice on the same circle, wide in ink and then narrow in chrome,
        // which leaves about 1.15 units of ink along both sides. The same trick outlines other
        // curves and lines in these scenes, and it needs the ink first.
        out += circle(x + 3, 270 + i * 4, 6, Style().withStroke(palette::ink, 4.5)) + circle(x + 3, 270 + i * 4, 6, Style().withStroke(palette::chrome, 2.2));
    }
    for (int i = 0; i < 4; ++i) {
        const double x = 162 + i * 10;
        out += inkedRect(x, 296, 6, 30, i % 2 ? kLightRed : kMustard, 1.2, 2) + inkedRect(x + 2, 326, 2, 30, palette::chrome, 1, 1);
    }
    out += path("M100 360 L120 400 M124 360 L108 400", Style().withStroke(palette::ink, 6)) +
           path("M100 360 L120 400 M124 360 L108 400", Style().withStroke(kDarkDenim, 3));
    out += inkedRect(150, 368, 40, 30, palette::charcoal, kThin, 3);  // a box of screws
    out += flatRect(154, 372, 32, 8, palette::cream);
    // The peg the tape hangs from.
    out += inkedRect(34, 314, 6, 12, palette::chrome, 1.2, 2);
    return out;
}

std::string overheadRack() {
    std::string out;
    // The rods start at the beam's lower edge, y 26, and run 2 units past the shelf's top at 164,
    // so the shelf drawn next covers their ends.
    for (double cx : {124.0, 424.0}) out += line(cx, 26, cx, 166, palette::ink, 2.5);
    out += block(kView, 110, 164, 330, 10, 0.05, palette::charcoal.lighter(0.2));
    out += cardboardBox(kView, 122, 164, 62, 48, 0.04, kPineWood);
    out += cardboardBox(kView, 282, 164, 70, 60, 0.04, kCamel);
    out += cardboardBox(kView, 356, 164, 70, 40, 0.04, kPineWood);
    // The tarp's base at y 104 is the middle box's top, 164 less its height of 60, so the two have
    // to move together.
    out += inkedPath("M290 104 Q300 90 330 92 Q356 92 352 104Z", kLightDenim, kThin);  // a rolled tarp on a box
    return out;
}

std::string car() {
    std::string out;
    out += shadowOval(290, 600, 240, 16, 0.35);
    // The cabin, then the body with its arches.
    out += inkedPath("M176 442 L214 366 Q220 356 236 356 L364 356 Q380 356 388 368 L440 442Z", kCar.darker(0.05), kLine);
    out += inkedPath("M196 438 L226 374 Q230 368 238 368 L292 368 L292 438Z", kDarkPowder, kThin);
    out += inkedPath("M304 438 L304 368 L360 368 Q370 368 376 378 L418 438Z", kDarkPowder, kThin);
    out += flatPolygon({{212, 430}, {230, 430}, {262, 372}, {244, 372}}, rgb(255, 255, 255), 0.35);
    // The body covers the cabin's lower edge. Its two arcs cut the wheel arches upwards into the
    // underside: 470 to 370 centres on x 420 and 212 to 112 on x 162, the same centres the wheel
    // loop below uses. The arches have radius 50 against the tyres' 42, which leaves a gap around
    // the rubber.
    out += inkedPath("M72 470 Q72 442 110 440 L470 438 Q508 440 512 474 L516 548 L470 548 A50 50 0 0 0 370 548 L212 548 A50 50 0 0 0 112 548 L72 548Z",
                 kCar, kLine);
    out += path("M80 478 L508 478", Style().withStroke(kCar.lighter(0.25), 3));
    out += path("M298 444 V544 M190 444 L186 544", Style().withStroke(kCar.darker(0.3), 2));
    out += inkedRect(254, 458, 24, 6, palette::chrome, 1.2, 3);
    // Bumpers, lamps, wheels.
    out += inkedRect(58, 522, 40, 16, palette::chrome, kLine, 6);
    out += inkedRect(490, 522, 40, 16, palette::chrome, kLine, 6);
    out += inkedCircle(504, 470, 12, kCream, kLine);
    out += inkedRect(72, 460, 12, 18, kLightTomato, kThin, 3);
    for (double wx : {162.0, 420.0}) {
        out += inkedCircle(wx, 558, 42, palette::charcoal, kLine);
        out += inkedCircle(wx, 558, 22, palette::chrome, kThin);
        out += inkedCircle(wx, 558, 8, palette::stoneDark, 1.2);
    }
    // A jack under the front, the bonnet's edge lifted.
    out += inkedPolygon({{470, 596}, {520, 596}, {508, 578}, {482, 578}}, kLightRed, kThin);
    return out;
}

std::string toolChest() {
    std::string out;
    const double x = 592, w = 56, top = 380, bottom = 500;
    out += shadowOval(x + w / 2, bottom + 6, 40, 7, 0.25);
    // The body stops 10 short of bottom to leave room for the castors, which reach from y 490 to
    // 502. Five drawers at a pitch of 20 end at 482; a sixth would run past the body's lower edge.
    out += block(kView, x, top, w, bottom - top - 10, 0.06, kDarkRed);
    for (int i = 0; i < 5; ++i) {
        out += inkedRect(x + 4, top + 6 + i * 20, w - 8, 16, kDarkTomato, 1.2, 2);
        out += line(x + 16, top + 12 + i * 20, x + w - 16, top + 12 + i * 20, palette::chrome, 2.5);
    }
    out += inkedCircle(x + 8, bottom - 4, 6, palette::charcoal, 1.2) + inkedCircle(x + w - 8, bottom - 4, 6, palette::charcoal, 1.2);
    return out;
}

std::string workbench() {
    std::string out;
    const double x = 640, w = 380, top = 446, bottom = 600;
    // Both the bench top and blockBackY() below use nine tenths of this depth. If the two
    // differed, back would no longer be the rear edge of the bench top, and the jars and the lamp,
    // which are placed from it, would stand wrongly.
    const double k = kView.depthTo(bottom);
    out += shadowOval(x + w / 2, bottom + 4, w / 2, 10, 0.22);
    // The shelf of paint above.
    out += wallShelf(852, 262, 168, palette::woodMid);
    // The first entry names the tuple's type and the braced ones after it take that type, so its
    // numbers need their decimal point even when whole. Cans stand on y 262 and are built upwards:
    // a height of 40 puts the lid at 222 and the label from 234 to 248.
    for (const auto& [cx, h, c] : {std::tuple{874.0, 34.0, kBone}, {990.0, 40.0, kFern}, {1014.0, 30.0, palette::mustard}}) {
        out += inkedRect(cx - 14, 262 - h, 28, h, c, kThin, 2);
        out += inkedEllipse(cx, 262 - h, 14, 3.5, c.darker(0.15), 1.2);
        out += inkedRect(cx - 10, 262 - h * 0.7, 20, h * 0.35, palette::cream, 1, 1);
    }
    // The tin stands on the first can: its base, 210 plus 18, is that can's top, 262 less 34.
    out += inkedRect(864, 210, 16, 18, palette::charcoal, kThin, 2);  // a paint brush tin
    out += line(870, 212, 876, 186, palette::woodPale, 3);
    // The bench: its legs, a shelf below, the thick top.
    for (double lx : {x + 10.0, x + w - 26.0}) out += inkedRect(lx, top + 14, 16, bottom - top - 14, palette::woodDark, kLine);
    out += inkedRect(x + 10, 540, w - 20, 12, palette::woodDark, kThin);
    out += cardboardBox(kView, x + 40, 540, 70, 46, 0.04, kPineWood);
    out += inkedRect(x + 130, 500, 90, 40, palette::charcoal, kLine, 4);  // a toolbox under it
    out += inkedRect(x + 160, 492, 30, 10, palette::charcoal, kThin, 3);
    out += block(kView, x, top, w, 16, k * 0.9, palette::woodMid);
    const double back = blockBackY(kView, top, k * 0.9);
    // On the bench: a vice at the left, jars of screws, a lamp, a drill.
    out += inkedRect(x + 10, top - 30, 44, 28, palette::slate, kLine, 3);
    out += inkedRect(x + 4, top - 40, 56, 12, palette::slate.lighter(0.15), kThin, 2);
    out += line(x + 32, top - 46, x + 32, top - 34, palette::ink, 4);
    out += line(x + 20, top - 46, x + 44, top - 46, palette::ink, 4);
    for (double jx : {x + 140.0, x + 160.0, x + 180.0}) out += jar(jx, back + 34, 16, 22, kDarkSmoke, kLightRed);
    out += inkedPolygon({{x + 230, top - 2}, {x + 262, top - 2}, {x + 256, top - 12}, {x + 236, top - 12}}, palette::charcoal, kThin);
    out += line(x + 246, top - 12, x + 270, back - 20, palette::ink, 5) + line(x + 246, top - 12, x + 270, back - 20, palette::chrome, 2.5);
    out += inkedPolygon({{x + 260, back - 40}, {x + 296, back - 28}, {x + 286, back - 10}, {x + 256, back - 22}}, kLightPine, kLine);
    // Nuts and bolts spilled, a spanner lying across.
    for (const auto& [nx, ny] : {std::pair{x + 100.0, top - 8.0}, {x + 112.0, top - 14.0}, {x + 200.0, top - 10.0}, {x + 214.0, top - 4.0}})
        out += inkedCircle(nx, ny, 4, palette::chrome, 1.2) + inkedCircle(nx, ny, 1.5, palette::ink, 0);
    // Drawn around its own origin and then placed: the transform turns it first and moves it
    // second. In the other order the turn would swing the offset about the picture's corner as
    // well.
    out += group(inkedRect(-30, -3, 60, 6, palette::chrome, kThin, 3) + circle(-32, 0, 7, Style().withStroke(palette::ink, 5)) +
                     circle(-32, 0, 7, Style().withStroke(palette::chrome, 2.5)),
                 "translate(" + num(x + 190) + " " + num(top - 24) + ") rotate(-8)");
    out += group(inkedRect(-30, -12, 60, 24, kMustard, kLine, 6) + inkedRect(-10, 10, 18, 26, kMustard, kThin, 3) +
                     inkedRect(28, -5, 22, 10, palette::chrome, kThin, 2),
                 "translate(" + num(x + 320) + " " + num(top - 32) + ")");
    return out;
}

std::string tyres() {
    std::string out;
    out += shadowOval(884, 644, 70, 10, 0.3);
    // The lower tyre comes first, so the upper one, 30 higher and 32 tall, overlaps it by 2. The
    // ellipses at y 582 close the top of the second tyre, 598 less 16; a third tyre would need
    // them 30 higher.
    for (int i = 0; i < 2; ++i) {
        const double y = 628 - i * 30;
        out += inkedRect(822, y - 16, 124, 32, palette::charcoal, kLine, 14);
        for (double tx = 834; tx < 940; tx += 10) out += line(tx, y - 14, tx - 4, y + 14, palette::charcoal.lighter(0.15), 2);
    }
    out += inkedEllipse(884, 582, 62, 14, palette::charcoal.lighter(0.1), kLine);
    out += inkedEllipse(884, 582, 34, 7, palette::charcoal.darker(0.4), kThin);
    return out;
}

std::string floorThings() {
    std::string out;
    // Oil under the car's front and a drip pan, a coiled cable at the back.
    out += ellipse(530, 602, 60, 10, Style::filled(kSoot).withOpacity(0.8));
    out += ellipse(540, 600, 30, 4, Style::filled(kSlate).withOpacity(0.6));
    for (const auto& [x, y, rx] : {std::tuple{330.0, 640.0, 50.0}, {760.0, 540.0, 30.0}, {150.0, 620.0, 30.0}})
        out += ellipse(x, y, rx, rx * 0.28, Style::filled(kGraphite).withOpacity(0.35));
    // All the ink loops come before the coloured ones. With both strokes in one loop, the ink of a
    // higher turn would cut across the colour of a lower one.
    for (int i = 0; i < 3; ++i) out += ellipse(52, 628 - i * 6, 34 - i * 3, 10 - i, Style().withStroke(palette::ink, 5));
    for (int i = 0; i < 3; ++i) out += ellipse(52, 628 - i * 6, 34 - i * 3, 10 - i, Style().withStroke(kMustard, 2.5));
    // A jerry can by the bench.
    out += shadowOval(620, 640, 26, 5);
    out += inkedRect(598, 588, 44, 50, kPine, kLine, 4);
    out += path("M604 600 L636 628 M636 600 L604 628", Style().withStroke(kDarkPine, 3));
    out += inkedRect(606, 578, 20, 12, kPine, kThin, 3);
    return out;
}

}  // namespace

// The order of calls is the depth order, since later shapes cover earlier ones. The bench overlaps
// the right edge of the tool chest by 8 units, the car stands over the oil, and the vignette goes
// last so that it falls on everything.
void drawGarage(std::string& sketch) {
    // walls() finishes before the append begins, so anything its helpers write into sketch stands
    // ahead of the markup it returns.
    sketch += walls(sketch);
    sketch += tileFloor(kView, kFloor, kFloor.darker(0.03), 6, 5);
    sketch += flatRect(0, 460, 1024, 30, rgb(0, 0, 0), 0.12);
    sketch += pegboard();
    sketch += overheadRack();
    sketch += toolChest();
    sketch += workbench();
    sketch += floorThings();
    sketch += car();
    sketch += tyres();
    sketch += vignette(sketch, 0.4);
}

}  // namespace art::scene
