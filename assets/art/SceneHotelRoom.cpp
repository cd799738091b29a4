// Case 9, the hotel room, at night: plum walls over cream panelling, a big bed under a
// painting, lamps on the night tables, a dresser with a mirror, a room service trolley, a
// suitcase on its rack by the curtained window. `artgen OUT --tap-boxes` draws where its
// objects lie.

#include <tuple>

#include "Scenes.h"

namespace art::scene {

namespace {

// bed() runs the sides of the mattress towards the first two values, 512 and 300. The third, 470,
// is the y where the panelling ends and the shading strip on the carpet starts, both written out
// as numbers.
const View kView{512, 300, 470};
constexpr Color kWall = hex("#7a4a6a");
constexpr Color kPanel = hex("#eadfca");
constexpr Color kCarpet = hex("#5a3050");
constexpr Color kLinen = hex("#f4efe4");
constexpr Color kPlum = hex("#6a2a4a");
// The rest of the hotel room's own colours, beside the house palette (Svg.h).
constexpr Color kAsh = hex("#a9c0c8");
constexpr Color kAubergine = hex("#2a2248");
constexpr Color kBone = hex("#f2e6c8");
constexpr Color kCharcoal = hex("#3a3440");
constexpr Color kCoffee = hex("#5a3a28");
constexpr Color kDarkBronze = hex("#8a5a3a");
constexpr Color kDarkSmoke = hex("#cfe0e4");
constexpr Color kGraphite = hex("#4a3a6a");
constexpr Color kLightBronze = hex("#8a6a4a");
constexpr Color kLightSmoke = hex("#f4efe4");
constexpr Color kMud = hex("#7a4a60");
constexpr Color kPine = hex("#2f5a3a");
constexpr Color kRed = hex("#c23b2f");
constexpr Color kSand = hex("#c9a87a");
constexpr Color kSmoke = hex("#d5e6ea");
constexpr Color kWalnut = hex("#6a4028");
// Has the same value as kPlum but colours the straps of the suitcase's rack, so recolouring one
// leaves the other as it is.
constexpr Color kWine = hex("#6a2a4a");

std::string walls() {
    std::string out;
    out += stripes(0, 0, 1024, 330, kWall, kWall.lighter(0.06), 44, 18);
    out += flatRect(0, 330, 1024, 140, kPanel);
    // Panels are 94 wide at a pitch of 110, leaving 16 between them. The last starts at x 998 and
    // is cut off by the picture's edge.
    for (double x = 8; x < 1024; x += 110) out += inkedRect(x, 344, 94, 108, kPanel.darker(0.04), kThin, 3);
    out += inkedRect(-4, 324, 1032, 10, palette::cream, kLine, 2);
    // The shadow begins at y 334, the lower edge of the rail, just as the one under the cornice
    // begins at 18.
    out += flatRect(0, 334, 1024, 5, rgb(0, 0, 0), 0.1);
    out += inkedRect(-4, -4, 1032, 22, palette::cream, kLine);
    out += flatRect(0, 18, 1024, 8, rgb(0, 0, 0), 0.12);
    out += skirting(0, 1024, 476, 12, palette::cream.darker(0.08));
    return out;
}

std::string curtainedWindow(std::string& sketch) {
    std::string out;
    out += window(sketch, 52, 70, 112, 300, palette::cream, palette::night, kGraphite, 2, 3);
    // Lights of the city.
    Rng rng(90);
    for (int i = 0; i < 30; ++i) out += flatRect(rng.range(56, 156), rng.range(220, 364), 4, 5, palette::lampLight, 0.85);
    out += flatPolygon({{54, 370}, {54, 300}, {80, 300}, {80, 250}, {110, 250}, {110, 290}, {140, 290}, {140, 230}, {162, 230}, {162, 370}}, kAubergine);
    out += inkedCircle(130, 110, 12, palette::paper, kThin);
    // The curtains reach 18 units over the window on either side, to x 70 and from x 146, and so
    // hide the upright edges of its frame. The rod comes last because it covers their tops, from y
    // 50 to 54.
    out += curtain(16, 50, 54, 420, kPlum, true);
    out += curtain(146, 50, 54, 420, kPlum, false);
    out += inkedRect(6, 42, 204, 12, palette::brass, kThin, 6);
    return out;
}

std::string bed() {
    std::string out;
    // The headboard, tufted.
    out += inkedPath("M322 470 L322 312 Q322 286 350 284 L674 284 Q702 286 702 312 L702 470Z", kSand, kLine);
    // Every other row moves by half the spacing of 28. Rows start at y 306, where the whole-number
    // division gives 11 and a shift of 14; the next, 332, gives 12 and none.
    for (double bx = 348; bx < 684; bx += 28)
        for (double by = 306; by < 410; by += 26) out += circle(bx + ((static_cast<int>(by) / 26) % 2) * 14, by, 2.4, Style::filled(kLightBronze));
    // The mattress's top, far edge at the headboard, near edge over the foot.
    const double farY = 412, nearY = 498;
    // Takes an x on the mattress's far edge and follows its line from the vanishing point down to
    // y. At y 498 the factor is 198 / 112, about 1.77, so the left corner goes from 330 to about
    // 190 and the right from 694 to about 834. At farY it returns x unchanged. farY must stay
    // below the vanishing point on the picture, or the division fails.
    auto edgeX = [&](double xFar, double y) { return kView.vx + (xFar - kView.vx) * (y - kView.vy) / (farY - kView.vy); };
    const double l = 330, r = 694;
    out += shadowOval(512, 612, 340, 18, 0.3);
    // The foot: the bedspread hanging over, with its plum runner.
    out += inkedPolygon({{edgeX(l, nearY), nearY}, {edgeX(r, nearY), nearY}, {edgeX(r, nearY) + 4, 604}, {edgeX(l, nearY) - 4, 604}}, kLinen.darker(0.04), kLine);
    out += flatPolygon({{edgeX(l, nearY) + 2, 520}, {edgeX(r, nearY) - 2, 520}, {edgeX(r, nearY), 580}, {edgeX(l, nearY), 580}}, kPlum);
    out += line(edgeX(l, nearY), 520, edgeX(r, nearY), 520, palette::brass, 3);
    out += line(edgeX(l, nearY), 580, edgeX(r, nearY), 580, palette::brass, 3);
    for (double fx = edgeX(l, nearY) + 40; fx < edgeX(r, nearY) - 20; fx += 60) out += line(fx, 500, fx - 4, 602, kLinen.darker(0.12), 2);
    // The top follows the hanging foot so that its outline covers the join along nearY.
    out += inkedPolygon({{edgeX(l, farY), farY}, {edgeX(r, farY), farY}, {edgeX(r, nearY), nearY}, {edgeX(l, nearY), nearY}}, kLinen, kLine);
    out += flatPolygon({{edgeX(l, 470) + 6, 470}, {edgeX(r, 470) - 6, 470}, {edgeX(r, nearY) - 4, nearY - 3}, {edgeX(l, nearY) + 4, nearY - 3}},
                kPlum.lighter(0.1), 0.9);  // the runner across the top
    // The ends take their x at y 440 but lie at 444, which keeps them about 6 units inside the
    // widening mattress.
    out += path("M" + num(edgeX(l, 440)) + " 444 Q512 430 " + num(edgeX(r, 440)) + " 444", Style().withStroke(kLinen.darker(0.15), 2));
    // Pillows against the headboard.
    for (const auto& [cx, w] : {std::pair{420.0, 130.0}, {604.0, 130.0}}) out += inkedRect(cx - w / 2, 384, w, 42, kLinen, kLine, 16);
    // Bridges the gap between the pillows, x 485 to 539, overlapping each by 15, so it has to be
    // drawn after them.
    out += inkedRect(470, 398, 84, 28, palette::brass, kThin, 12);
    out += line(478, 412, 546, 412, palette::brass.darker(0.2), 2);
    return out;
}

std::string nightTable(double x, bool left, std::string& sketch) {
    std::string out;
    const double w = 116, top = 420, bottom = 494;
    out += block(kView, x, top, w, bottom - top, kView.depthTo(bottom), palette::woodDark);
    out += inkedRect(x + 8, top + 12, w - 16, 24, palette::woodDark.lighter(0.08), kThin, 2);
    out += inkedRect(x + w / 2 - 8, top + 22, 16, 5, palette::brass, 1, 2);
    // Puts the lamp on the side away from the bed. The left table at 198 gets it at x 232 and the
    // right one at 712 gets it at 794, nearly equal distances from the bed's middle at 512.
    const double lampX = left ? x + 34 : x + w - 34;
    out += tableLamp(lampX, top, 90, kBone, palette::brass);
    out += glow(sketch, lampX, top - 60, 130, palette::lampLight, 0.4);
    if (left) {
        Rng pile(91);
        out += bookPile(x + 86, top, 2, pile, {kPlum, palette::navy}, 40);
    } else {
        out += inkedRect(x + 10, top - 22, 40, 20, palette::charcoal, kThin, 4);  // a clock radio
        out += flatRect(x + 16, top - 18, 22, 10, kRed, 0.9);
    }
    return out;
}

std::string dresser() {
    std::string out;
    const double x = 852, w = 180, top = 364, bottom = 500;
    // The shelf above the mirror.
    out += wallShelf(798, 201, 210, palette::woodDark);
    out += vase(950, 201, 40, palette::teal, kLightSmoke);
    Rng rng(92);
    out += bookPile(996, 201, 3, rng, {kPlum, palette::cream, palette::navy}, 40);
    out += jar(808, 201, 14, 24, kDarkSmoke, palette::brass);
    out += flatRect(886, 224, 124, 132, rgb(0, 0, 0), 0.15);
    out += inkedRect(880, 216, 126, 134, palette::brass, kLine, 6);
    out += inkedRect(890, 226, 106, 114, kAsh, kThin, 3);
    out += flatPolygon({{900, 330}, {920, 330}, {960, 232}, {940, 232}}, rgb(255, 255, 255), 0.3);
    out += block(kView, x, top, w, bottom - top, kView.depthTo(bottom), palette::woodDark);
    // Three drawers at a pitch of 40 end at y 492, 8 above the foot of the dresser; a fourth would
    // not fit.
    for (int i = 0; i < 3; ++i) {
        out += inkedRect(x + 10, top + 14 + i * 40, w - 20, 34, palette::woodDark.lighter(0.08), kThin, 2);
        out += inkedRect(x + w / 2 - 12, top + 28 + i * 40, 24, 5, palette::brass, 1, 2);
    }
    // On the dresser: a tray of glasses at the right of the ashtray's place.
    out += inkedEllipse(986, top - 2, 30, 5, palette::chrome, kThin);
    for (double gx : {972.0, 996.0}) out += inkedPolygon({{gx - 8, top - 30}, {gx + 8, top - 30}, {gx + 6, top - 4}, {gx - 6, top - 4}}, kSmoke, kThin);
    return out;
}

std::string wallHooks() {
    std::string out;
    out += painting(404, 146, 212, 120, palette::brass, 0, 93);
    // Two hooks: the sign's, and one with a hat.
    out += inkedRect(690, 132, 100, 10, palette::woodDark, kThin, 3);
    // Both hooks start at y 142, the lower edge of the rail, and curl 6 to the left. The hat is
    // drawn afterwards and covers the end of the second.
    out += path("M713 142 q0 8 -6 8", Style().withStroke(palette::brass, 3)) + path("M770 142 q0 8 -6 8", Style().withStroke(palette::brass, 3));
    out += inkedEllipse(770, 170, 26, 6, kCharcoal, kLine);
    out += inkedPath("M754 170 Q754 146 770 146 Q786 146 786 170Z", kCharcoal, kLine);
    out += flatRect(755, 162, 30, 5, kPlum);
    return out;
}

std::string suitcase() {
    std::string out;
    // The folding rack, the suitcase on it, its handle to the front.
    out += shadowOval(70, 646, 90, 10, 0.3);
    out += line(-6, 540, 60, 646, palette::ink, 6) + line(-6, 540, 60, 646, palette::woodDark, 3);
    out += line(130, 540, 64, 646, palette::ink, 6) + line(130, 540, 64, 646, palette::woodDark, 3);
    // The three straps are 50 long and 50 apart, so they join into one band from x -20 to 130
    // beneath the case.
    for (double sx : {10.0, 60.0, 110.0}) out += line(sx - 30, 540, sx + 20, 540, kWine, 5);
    out += block(kView, -20, 474, 168, 64, 0.06, kDarkBronze);
    out += line(-20, 506, 148, 506, kWalnut, 3);
    for (double bx : {10.0, 110.0}) out += inkedRect(bx, 474, 12, 64, kWalnut, kThin, 2);
    out += inkedRect(60, 534, 14, 8, palette::brass, 1.2, 2);
    out += path("M22 476 Q35 462 48 476", Style().withStroke(palette::ink, 7));
    out += path("M22 476 Q35 462 48 476", Style().withStroke(kCoffee, 4));
    return out;
}

std::string trolley() {
    std::string out;
    out += shadowOval(832, 654, 80, 10, 0.25);
    for (double lx : {768.0, 896.0}) out += inkedRect(lx - 4, 560, 8, 90, palette::chrome, kThin, 2);
    out += inkedRect(760, 620, 144, 8, palette::chrome, kThin, 2);
    out += block(kView, 754, 556, 156, 10, 0.05, palette::chrome);
    // The cloth hangs from y 566, where the front of the tray top ends, and covers the upper part
    // of the legs.
    out += flatRect(760, 566, 144, 30, kLinen);
    out += line(760, 596, 904, 596, kLinen.darker(0.2), 2);
    // A champagne bucket and a silver cloche.
    out += inkedPolygon({{776, 510}, {812, 510}, {806, 554}, {782, 554}}, palette::chrome, kLine);
    out += bottle(800, 516, 64, kPine, palette::brass);
    out += inkedPath("M836 554 Q836 520 868 518 Q900 520 900 554Z", palette::chrome.lighter(0.1), kLine);
    out += inkedCircle(868, 514, 5, palette::chrome, 1.2);
    out += path("M846 540 Q850 528 862 524", Style().withStroke(rgb(255, 255, 255), 3).withOpacity(0.7));
    return out;
}

}  // namespace

// Later calls cover earlier ones, so the order is the depth order. The bed comes after both night
// tables because its widening sides pass in front of them, and the trolley after the bed because
// it stands before the bed's right corner. The vignette has to stay last to darken the whole room.
void drawHotelRoom(std::string& sketch) {
    sketch += walls();
    sketch += carpet(kView, kCarpet, kMud, 14, 9);
    sketch += flatRect(0, 470, 1024, 30, rgb(0, 0, 0), 0.15);
    sketch += curtainedWindow(sketch);
    sketch += wallHooks();
    sketch += nightTable(198, true, sketch);
    sketch += nightTable(712, false, sketch);
    sketch += dresser();
    sketch += bed();
    sketch += suitcase();
    sketch += trolley();
    sketch += vignette(sketch, 0.45);
}

}  // namespace art::scene
