// Case 3, the kitchen: a sunny farmhouse kitchen with mint cupboards, a sink under the window,
// open shelves, the stove under its hood, a big cream fridge hung with notes, an island in
// front and a butcher's block at the left. `artgen OUT --tap-boxes` draws where its objects
// lie.

#include <tuple>

#include "Scenes.h"

namespace art::scene {

namespace {

// Vanishing point at (512, 300), with the back wall meeting the floor at y 470. The blocks below
// take their receding faces from this view, but the things standing on them have fixed
// coordinates, so a change here moves the surfaces and leaves their contents behind.
const View kView{512, 300, 470};
// The unnamed namespace keeps these colours private to the kitchen. The library defines kWall,
// kBone, kIce, kSmoke and kSteel too, with other values, so an edit here does not reach that room.
constexpr Color kWall = hex("#efdca8");
constexpr Color kMint = hex("#9cc3b0");
constexpr Color kTile = hex("#f4f1e8");
constexpr Color kTop = hex("#c8955c");
// The rest of the kitchen's own colours, beside the house palette (Svg.h).
constexpr Color kBirch = hex("#d9c79a");
constexpr Color kBone = hex("#e8dfc8");
constexpr Color kBrass = hex("#b8b04a");
constexpr Color kBronze = hex("#8a5a34");
constexpr Color kChestnut = hex("#8a5a24");
constexpr Color kClay = hex("#b98a58");
constexpr Color kDarkBone = hex("#e8dcc0");
constexpr Color kDarkDenim = hex("#3f7fa0");
constexpr Color kDarkLinen = hex("#f6efdc");
constexpr Color kDarkPineWood = hex("#c9a468");
constexpr Color kDarkTan = hex("#d8b070");
constexpr Color kDarkYellow = hex("#f2c94a");
constexpr Color kIce = hex("#e4f2f2");
constexpr Color kLightBone = hex("#f1e6c8");
constexpr Color kLightDenim = hex("#4f7f86");
constexpr Color kLightLinen = hex("#fbf7ec");
constexpr Color kLightPineWood = hex("#d9a45a");
constexpr Color kLightTan = hex("#d9b87a");
constexpr Color kLightYellow = hex("#f2d44a");
constexpr Color kLinen = hex("#f4efe4");
constexpr Color kMushroom = hex("#b8a888");
constexpr Color kOchre = hex("#c9843a");
constexpr Color kRed = hex("#c9473c");
constexpr Color kSage = hex("#8cbf6a");
constexpr Color kSky = hex("#8fc4e4");
constexpr Color kSmoke = hex("#f2e6e6");
constexpr Color kSoot = hex("#2a2a30");
constexpr Color kSteel = hex("#7fa39a");
constexpr Color kTomato = hex("#d85a4a");
constexpr Color kViolet = hex("#8e5bd6");

// The wall stops at y 470, kView's wallBase, so the two must change together or a strip between
// wall and floor is left unpainted.
std::string walls() {
    std::string out;
    out += flatRect(0, 0, 1024, 470, kWall);
    // Subway tiles behind the counter.
    out += flatRect(140, 196, 700, 190, kTile);
    // Twelve courses of 16 px, from y 196 to 372. The upright joints of the last course run on to
    // 388, past the tiled area's end at 386; the worktop, painted later, covers them.
    for (double y = 196; y < 386; y += 16) {
        out += line(140, y, 840, y, kTile.darker(0.12), 1.2);
        // Odd courses start half a tile further right, which gives the brick bond. At y 212 the
        // row number is 1, so the first joint is at x 156 instead of 140.
        const double shift = (static_cast<int>((y - 196) / 16) % 2) * 16;
        for (double x = 140 + shift; x < 840; x += 32) out += line(x, y, x, y + 16, kTile.darker(0.12), 1.2);
    }
    out += flatRect(0, 0, 1024, 14, kWall.darker(0.1));
    out += skirting(0, 1024, 478, 10, kMint.darker(0.2));
    return out;
}

// Helpers that take the picture as `defs` can write into it while this piece is still being
// collected in `out`. The caller appends `out` only after the return, so whatever they add stands
// ahead of the markup built here.
std::string sinkWindow(std::string& sketch) {
    std::string out;
    out += window(sketch, 196, 60, 150, 170, palette::cream, kSky, kIce, 2, 2);
    // Greenery outside, painted over the window's panes and before the curtain. The curtain hangs
    // from y 150, so above the rod only the peak at y 140 shows.
    out += flatPolygon({{198, 230}, {198, 170}, {230, 150}, {262, 168}, {300, 140}, {344, 170}, {344, 230}}, kSage, 0.9);
    // A cafe curtain on a rod across the lower half.
    out += line(186, 150, 356, 150, palette::brass, 4);
    // Nine folds, 18 px wide at the rod and 14 px at the hem, so the folds touch at the top and
    // part towards the bottom. The last one starts at x 334 and ends at 352.
    for (double x = 190; x < 352; x += 18) {
        out += inkedPath("M" + num(x) + " 150 L" + num(x + 18) + " 150 L" + num(x + 16) + " 230 Q" + num(x + 9) + " 236 " + num(x + 2) + " 230Z",
                     kSmoke, kThin);
        out += line(x + 9, 156, x + 9, 228, palette::rose, 2);
    }
    // Herbs on the sill.
    out += pottedPlant(226, 248, 34, palette::rust, palette::leaf, 2);
    out += pottedPlant(318, 248, 34, palette::rust, palette::leafDark, 1);
    return out;
}

std::string pantry() {
    std::string out;
    const double x = 0, w = 140, top = 36, bottom = 490;
    // Standing at y 490, the cupboard has to recede (490 - 470) / (490 - 300), about 0.105, to
    // touch the back wall. That puts the far edge of its right side near x 179, clear of the
    // window at 196; a wider pantry or a lower foot would push it into the window.
    out += block(kView, x, top, w, bottom - top, kView.depthTo(bottom), kMint);
    // Two doors, each 200 px high, from y 50 and y 266, with 16 px between them. The 24 px left
    // under the lower door form the plinth.
    for (double dy : {top + 14, top + 230}) {
        out += inkedRect(x + 12, dy, w - 24, 200, kMint.lighter(0.06), kThin, 3);
        out += inkedRect(x + 26, dy + 16, w - 52, 168, kMint.darker(0.05), kThin, 2);
    }
    out += inkedRect(x + w - 26, top + 200, 8, 30, palette::cream, kThin, 3);
    return out;
}

std::string shelves(Rng& rng) {
    std::string out;
    out += wallShelf(376, 152, 130, palette::woodMid);
    out += wallShelf(376, 232, 130, palette::woodMid);
    // The top shelf: a tin at the left, jars at the right, room in the middle.
    out += inkedRect(384, 110, 18, 42, kRed, kThin, 2);
    out += flatRect(386, 122, 14, 12, palette::cream);
    out += jar(476, 152, 24, 34, kBirch, palette::woodMid);
    out += jar(498, 152, 14, 24, kClay, kMint.darker(0.2));
    // The spice shelf: a row of small jars.
    const Color spices[] = {kRed, palette::mustard, palette::moss, kBronze, kDarkBone, palette::rust};
    // Centres 16 px apart with jars 12 px wide leave 4 px between them, and the row, x 386 to 494,
    // fits the 130 px board. The seventh jar wraps round to the first colour. Each jar takes one
    // draw from the generator for its height.
    for (int i = 0; i < 7; ++i) out += jar(392 + i * 16, 232, 12, 18 + rng.range(-2, 4), spices[i % 6], palette::cream);
    // A rail of utensils above the counter.
    out += line(384, 300, 500, 300, palette::chrome, 4);
    // A thin dark line down the middle of the rail. The tools below all start at y 300, this
    // line's height, so they seem to hang from it; move the rail and their tops must follow.
    out += line(384, 300, 500, 300, palette::ink, 1);
    out += path("M400 300 V346", Style().withStroke(palette::ink, 4)) + inkedEllipse(400, 352, 10, 7, palette::chrome, kThin);
    out += inkedRect(424, 300, 6, 44, palette::woodMid, kThin, 2) + inkedRect(418, 340, 18, 22, palette::charcoal, kThin, 3);
    out += path("M458 300 V330", Style().withStroke(palette::ink, 3)) + inkedEllipse(458, 346, 9, 16, palette::chrome.lighter(0.2), kThin);
    out += inkedRect(484, 300, 5, 36, palette::woodMid, kThin, 2) + inkedEllipse(486, 344, 8, 10, palette::woodMid, kThin);
    return out;
}

std::string wallCabinet(double x, double y, double w, double h) {
    std::string out;
    // The shadow goes down before the block, so the block's underside, visible because the cabinet
    // hangs above eye height, covers the part nearest the wall.
    out += flatRect(x + 6, y + h, w, 8, rgb(0, 0, 0), 0.12);
    out += block(kView, x, y, w, h, 0.06, kMint);
    out += inkedRect(x + 8, y + 8, w - 16, h - 16, kMint.lighter(0.06), kThin, 2);
    out += inkedRect(x + 10, y + h - 30, 6, 18, palette::cream, 1, 2);
    return out;
}

// Also draws the wall cabinet to the right of the hood. The cabinet's left side recedes from x 760
// to about 745, just short of the hood's lip, which ends at 744, so widening either makes them
// overlap.
std::string hood(std::string& sketch) {
    std::string out;
    out += inkedPolygon({{590, 30}, {670, 30}, {670, 110}, {590, 110}}, palette::chrome, kLine);
    out += inkedPolygon({{540, 110}, {720, 110}, {740, 180}, {520, 180}}, palette::chrome, kLine);
    out += inkedRect(516, 178, 228, 14, palette::chrome.darker(0.1), kLine, 3);
    // A translucent white strip along the left slope reads as reflected light, so it has to come
    // after the metal it lies on.
    out += flatPolygon({{548, 114}, {572, 114}, {556, 176}, {530, 176}}, rgb(255, 255, 255), 0.3);
    out += flatRect(524, 192, 212, 8, rgb(0, 0, 0), 0.1);
    out += glow(sketch, 630, 210, 80, palette::lampLight, 0.3);
    out += wallCabinet(760, 36, 78, 150);
    return out;
}

std::string counter() {
    std::string out;
    const double x = 140, w = 700, top = 386, bottom = 492;
    // Chosen so that the worktop's far edge lands at y 375: (386 - 375) / (386 - 300) is about
    // 0.128. The worktop does not use depthTo because `top` is a height above the floor, not a
    // foot on it.
    const double k = (top - 375) / (top - kView.vy);
    out += inkedRect(x, top + 12, w, bottom - top - 12, kMint, kLine);
    // Doors, with the oven in the middle.
    for (double dx = x + 8; dx < x + w - 10; dx += 86) {
        // Doors start every 86 px from x 148. Those at 578 and 664 would lie behind the oven and
        // are skipped. The one at 492 is kept though it runs to 570, because the oven is painted
        // afterwards and covers it from 528 on.
        if (dx > 520 && dx < 720) continue;
        out += inkedRect(dx, top + 22, 78, 62, kMint.lighter(0.05), kThin, 2);
        out += inkedRect(dx + 32, top + 30, 14, 4, palette::cream, 1, 2);
    }
    out += inkedRect(528, top + 20, 194, 74, palette::charcoal, kLine, 3);
    out += inkedRect(544, top + 34, 162, 44, kSoot, kThin, 3);
    out += line(544, top + 28, 706, top + 28, palette::chrome, 4);
    out += flatRect(550, top + 38, 40, 30, rgb(255, 255, 255), 0.08);
    out += inkedRect(x, bottom - 8, w, 8, kMint.darker(0.25), kThin);
    // The worktop overhangs the cupboards by 4 px at each end and is painted after them, so its
    // front lip lies over their top edge. Its right end, x 844, stops 2 px before the fridge.
    out += block(kView, x - 4, top, w + 8, 12, k, kTop);
    // Comes out at 375, so objects on the worktop need their feet between y 375 and 386. The sink
    // spans 377 to 385 and narrows towards the back to follow the perspective.
    const double back = blockBackY(kView, top, k);
    // The sink, the tap.
    out += inkedPolygon({{214, top - 1}, {330, top - 1}, {326, back + 2}, {218, back + 2}}, palette::chrome.darker(0.15), kThin);
    out += inkedRect(266, top - 44, 8, 42, palette::chrome, kThin, 3);
    out += inkedPath("M266 " + num(top - 44) + " Q266 " + num(top - 62) + " 290 " + num(top - 60) + " L290 " + num(top - 50) + " Q276 " +
                     num(top - 52) + " 274 " + num(top - 44) + "Z",
                 palette::chrome, kThin);
    // Burners and a pot.
    for (double bx : {560.0, 690.0}) out += inkedEllipse(bx, top - 4, 22, 3.5, palette::charcoal, kThin);
    out += inkedRect(580, top - 42, 60, 38, kRed, kLine, 4);
    out += inkedEllipse(610, top - 42, 32, 6, kTomato, kLine);
    out += inkedCircle(610, top - 50, 5, palette::charcoal, kThin);
    out += inkedRect(570, top - 34, 12, 6, kRed, kThin, 2) + inkedRect(638, top - 34, 12, 6, kRed, kThin, 2);
    // A knife block, a toaster and the kettle.
    out += inkedPolygon({{150, top - 2}, {188, top - 2}, {184, top - 50}, {160, top - 56}}, palette::woodDark, kLine);
    for (double kx : {162.0, 170.0, 178.0}) out += inkedRect(kx, top - 74, 5, 22, palette::ink, 1, 1);
    out += inkedRect(760, top - 40, 64, 38, palette::chrome, kLine, 10);
    out += flatRect(770, top - 44, 18, 6, palette::ink) + flatRect(794, top - 44, 18, 6, palette::ink);
    out += inkedRect(352, top - 46, 40, 44, kDarkBone, kLine, 12);
    // A handle without outline: the fill closes the open curve with a straight edge at x 392, the
    // kettle's right side, leaving a solid crescent.
    out += inkedPath("M392 " + num(top - 38) + " Q408 " + num(top - 30) + " 392 " + num(top - 12), palette::charcoal, 0);
    out += inkedRect(362, top - 54, 20, 10, palette::charcoal, kThin, 4);
    out += jar(470, top - 1, 30, 30, kDarkLinen, palette::woodMid);
    out += text(470, top - 12, 9, "FLOUR", Style::filled(palette::woodDark));
    return out;
}

std::string fridge() {
    std::string out;
    const double x = 846, w = 160, top = 118, bottom = 494;
    const Color cream = kLightBone;
    out += shadowShape({{x - 14, top + 30}, {x, top + 10}, {x, bottom}, {x - 14, bottom}}, 0.12);
    // The block supplies the side that recedes left, from x 846 to about 805. It covers the
    // counter's right end, which is why the fridge is painted after the counter.
    out += block(kView, x, top, w, bottom - top, kView.depthTo(bottom), cream);
    // Repaints the near face with 20 px rounded upper corners over the block's square one. The
    // foot stays square, where it meets the floor.
    out += inkedPath("M" + num(x) + " " + num(top + 20) + " Q" + num(x) + " " + num(top) + " " + num(x + 20) + " " + num(top) + " L" +
                     num(x + w - 20) + " " + num(top) + " Q" + num(x + w) + " " + num(top) + " " + num(x + w) + " " + num(top + 20) +
                     " L" + num(x + w) + " " + num(bottom) + " L" + num(x) + " " + num(bottom) + "Z",
                 cream, kLine);
    // The split between the two doors. The handles keep clear of it, one ending at y 290 and the
    // other starting at 318.
    out += line(x + 4, 302, x + w - 4, 302, palette::ink, 2.5);
    out += inkedRect(x + 14, 230, 10, 60, palette::chrome, kThin, 4);
    out += inkedRect(x + 14, 318, 10, 80, palette::chrome, kThin, 4);
    out += flatRect(x + w - 22, top + 14, 8, bottom - top - 40, cream.darker(0.08));
    out += inkedRect(x + 4, bottom - 20, w - 8, 14, palette::chrome.darker(0.2), kThin, 2);
    // Magnets and papers: a child's drawing, a calendar, round magnets.
    out += group(inkedRect(-24, -30, 48, 60, kLightLinen, kThin) + circle(10, -14, 8, Style::filled(kDarkYellow)) +
                     path("M-16 18 L-6 0 L4 18 M-20 20 H20", Style().withStroke(kDarkDenim, 2.5)) +
                     path("M-14 -4 q4 -8 8 0 q4 -8 8 0", Style().withStroke(kRed, 2)),
                 "translate(966 176) rotate(6)");
    out += inkedCircle(966, 148, 6, kRed, kThin);
    // The calendar is drawn around its own centre at (0, 0). SVG applies the rightmost transform
    // first, so it is tilted in place and then moved to (962, 430). In the other order the turn
    // would be about the picture's corner and the sheet would land near (983, 379).
    out += group(inkedRect(-26, -34, 52, 68, palette::cream, kThin) + flatRect(-24, -32, 48, 14, kRed) +
                     path("M-20 -10 H20 M-20 0 H20 M-20 10 H20 M-20 20 H20 M-8 -16 V28 M6 -16 V28", Style().withStroke(kMushroom, 1)),
                 "translate(962 430) rotate(-3)");
    // Only the first entry names its type, and the list takes its element type from it. Its
    // coordinates must therefore be written as doubles.
    for (const auto& [mx, my, c] : {std::tuple{872.0, 150.0, kDarkDenim}, {990.0, 250.0, palette::moss},
                                    {876.0, 420.0, palette::mustard}, {870.0, 330.0, kViolet}})
        out += inkedCircle(mx, my, 6, c, kThin);
    return out;
}

// Starts at x -10, so the picture's edge cuts the block off. The legs are painted first and reach
// 2 px up behind the top slab, which hides their ends.
std::string butchersBlock() {
    std::string out;
    const double x = -10, w = 126, top = 458;
    out += shadowOval(50, 612, 70, 10, 0.25);
    for (double lx : {0.0, 96.0}) out += inkedRect(lx, top + 20, 14, 132, palette::woodMid, kLine, 2);
    out += inkedRect(4, 570, 100, 10, palette::woodMid.darker(0.1), kThin);
    out += cardboardBox(kView, 14, 568, 60, 30, 0.05, kDarkPineWood);
    // The top face runs back from y 458 to about 439. The loaf's base at 454 lies inside that
    // band, so it rests on the wood.
    out += block(kView, x, top, w, 22, 0.12, palette::woodPale);
    for (double sx = x + 14; sx < x + w; sx += 16) out += line(sx, top + 2, sx, top + 20, palette::woodLight, 1.2);
    // A loaf and a bread knife beside the receipt's place.
    out += inkedPath("M74 454 Q72 430 94 428 Q116 430 114 454Z", kOchre, kLine);
    for (double cx : {84.0, 94.0, 104.0}) out += line(cx, 434, cx - 4, 446, kChestnut, 2);
    return out;
}

std::string island() {
    std::string out;
    const double x = 468, w = 364, top = 486;
    const Color paint = kLightDenim;
    out += inkedRect(x + 8, top + 16, w - 16, 240, paint, kLine);
    // Four panels, 72 px wide with 12 px between them, at x 488, 572, 656 and 740. The limit
    // leaves out a fifth at 824, which would start at the body's right edge.
    for (double dx = x + 20; dx < x + w - 30; dx += 84) out += inkedRect(dx, top + 30, 72, 200, paint.lighter(0.06), kThin, 3);
    // The worktop's upper face spans y 486 back to about 460, and what stands on it has its foot
    // in that range. The slab reaches 8 px past the body on both sides.
    out += block(kView, x, top, w, 16, 0.14, kTop);
    // The towel rail, a tea towel hanging at the right.
    out += line(490, 600, 810, 600, palette::ink, 7);
    // Painting 4 px of metal over a 7 px dark line leaves a 1.5 px outline along each side. The
    // mop and broom handles are built the same way, so the dark line must come first.
    out += line(490, 600, 810, 600, palette::chrome, 4);
    for (double bx : {492.0, 808.0}) out += inkedRect(bx - 5, 592, 10, 16, palette::chrome, kThin, 2);
    // The towel's top edge, y 596, is above the rail at 600, and it is painted after the rail, so
    // the cloth seems to hang over it.
    out += inkedPath("M712 596 L766 596 L770 670 L708 670Z", kLinen, kLine);
    out += line(710, 620, 768, 620, kDarkDenim, 4) + line(710, 630, 768, 630, kDarkDenim, 2);
    // On top: a board with bread, oil, vinegar, a bowl of lemons.
    out += inkedPolygon({{486, 484}, {576, 484}, {570, 468}, {494, 468}}, palette::woodPale, kLine);
    out += inkedPath("M500 474 Q500 452 530 452 Q560 452 560 474Z", kLightPineWood, kLine);
    out += bottle(648, 484, 72, kBrass, palette::cream);
    out += bottle(768, 484, 58, palette::wine, palette::cream);
    out += inkedPath("M794 484 Q788 462 812 460 L820 460 Q842 462 834 484Z", palette::cream, kLine);
    for (const auto& [lx, ly] : {std::pair{804.0, 458.0}, {820.0, 456.0}, {812.0, 448.0}}) out += inkedEllipse(lx, ly, 9, 7, kLightYellow, kThin);
    return out;
}

std::string floorThings() {
    std::string out;
    // A basket of potatoes and onions, a bucket with a mop.
    out += shadowOval(196, 644, 52, 8);
    // The vegetables come before the basket, whose front starts at y 600 and hides their lower
    // parts, so they look as if they lie inside.
    for (const auto& [px, py, c] : {std::tuple{168.0, 596.0, kDarkPineWood}, {190.0, 590.0, kClay}, {212.0, 594.0, kLightTan},
                                    {232.0, 598.0, palette::ochre}, {178.0, 584.0, kDarkTan}})
        out += inkedEllipse(px, py, 13, 10, c, kThin);
    out += inkedPolygon({{146, 600}, {246, 600}, {236, 644}, {156, 644}}, palette::woodPale.darker(0.1), kLine);
    for (double y = 608; y < 642; y += 8) out += line(150, y, 242, y, palette::woodMid, 1.4);
    out += shadowOval(408, 626, 40, 7);
    out += line(390, 624, 452, 420, palette::ink, 7);
    out += line(390, 624, 452, 420, palette::woodPale, 4);
    // Painted over the foot of the mop handle, which goes down to y 624, so the mop stands in the
    // bucket and not in front of it.
    out += inkedPolygon({{372, 572}, {444, 572}, {436, 626}, {380, 626}}, palette::slate.lighter(0.3), kLine);
    out += inkedEllipse(408, 572, 36, 7, palette::slate, kLine);
    // The bail's highest point is y 556, halfway between the rim at 572 and the control point at
    // 540.
    out += path("M374 572 Q408 540 442 572", Style().withStroke(palette::ink, 2));
    // The cat's bowl, and a broom against the fridge's side.
    out += shadowOval(852, 632, 30, 5);
    out += inkedPolygon({{826, 614}, {878, 614}, {870, 632}, {834, 632}}, kRed, kLine);
    out += inkedEllipse(852, 614, 26, 5, kTomato, kLine);
    out += inkedEllipse(852, 615, 20, 3, kBronze, 0);
    out += line(834, 500, 846, 250, palette::ink, 6);
    out += line(834, 500, 846, 250, palette::woodLight, 3);
    out += inkedPolygon({{818, 488}, {850, 488}, {860, 530}, {810, 530}}, palette::mustard, kLine);
    // Seven bristles that fan out: 6 px apart at the top and 6.6 px at the bottom. The outer ones
    // end at x 812.2 and 851.8, inside the head's lower edge.
    for (double bx = 816; bx < 858; bx += 6) out += line(bx, 500, bx - 2 + (bx - 834) * 0.1, 528, palette::ochre, 1.4);
    return out;
}

}  // namespace

// SVG paints in the order of the markup, so these calls run from back to front. The floor things
// follow the fridge because the broom leans across its side, and the island follows them because
// its right end overlaps the broom. The fixed seed gives the same spice jars on each run.
void drawKitchen(std::string& sketch) {
    Rng rng(3);
    sketch += walls();
    sketch += tileFloor(kView, kBone, kSteel, 12, 7);
    // Darkens the floor along the wall's foot. It comes before the furniture so that only the
    // floor is shaded.
    sketch += flatRect(0, 470, 1024, 30, rgb(0, 0, 0), 0.1);
    sketch += sinkWindow(sketch);
    sketch += pantry();
    sketch += shelves(rng);
    sketch += hood(sketch);
    sketch += counter();
    sketch += fridge();
    sketch += floorThings();
    sketch += butchersBlock();
    sketch += island();
    // Sunlight from the sink window: the upper edge has the window's own span, x 196 to 346, and
    // the patch widens towards the viewer. It is laid over the finished furniture, so the basket
    // and bucket in its path are tinted too.
    sketch += flatPolygon({{196, 494}, {346, 494}, {420, 640}, {160, 640}}, palette::lampLight, 0.08);
    // Stays last, since a piece added after it would keep full brightness in the darkened corners.
    sketch += vignette(sketch, 0.35);
}

}  // namespace art::scene
