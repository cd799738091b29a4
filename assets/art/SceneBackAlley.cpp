// Case 4, the back alley, at night: brick walls running away to a lit street, washing across
// the gap above, a fire escape on the right, a dumpster, crates and bins, wet cobbles.
// `artgen OUT --tap-boxes` draws where its objects lie.

#include <tuple>

#include "Scenes.h"

namespace art::scene {

namespace {

// The lines that recede along the walls and the ground meet at (512, 360), the first two values
// here.
const View kView{512, 360, 420};
constexpr Color kBrick = hex("#7a4536");
constexpr Color kMortar = hex("#4e2c24");
constexpr Color kGround = hex("#3f4552");
// The rest of the back alley's own colours, beside the house palette (Svg.h).
constexpr Color kAsh = hex("#b8b4a8");
constexpr Color kBone = hex("#e0d8c4");
constexpr Color kCamel = hex("#b79e6e");
constexpr Color kCharcoal = hex("#3a3350");
constexpr Color kDarkBone = hex("#d8d0c0");
constexpr Color kDarkGraphite = hex("#3b4a6a");
constexpr Color kDarkSlate = hex("#6a5a7a");
constexpr Color kDarkSoot = hex("#2a2a30");
constexpr Color kDeepSlate = hex("#5a5a6a");
constexpr Color kDenim = hex("#5a6a8a");
constexpr Color kFern = hex("#4f7a4a");
constexpr Color kGrey = hex("#6e7880");
constexpr Color kLightBone = hex("#e8dcc0");
constexpr Color kLightGraphite = hex("#4a4a5a");
constexpr Color kLightSlate = hex("#6a6a74");
constexpr Color kLightSoot = hex("#2a2a34");
constexpr Color kMidnight = hex("#161a36");
constexpr Color kMutedSlate = hex("#4f6a5a");
constexpr Color kNavy = hex("#2f3566");
constexpr Color kPaleSlate = hex("#5f7a6a");
constexpr Color kPine = hex("#3f6b4a");
constexpr Color kPineWood = hex("#d9a45a");
constexpr Color kRed = hex("#c23b2f");
constexpr Color kRose = hex("#d9786a");
constexpr Color kSoftSlate = hex("#5a6a5a");
constexpr Color kSteel = hex("#8aa6c8");
constexpr Color kStraw = hex("#f2c27a");
constexpr Color kTan = hex("#e8b06a");
// The far edges stand 112 px either side of the vanishing point's x, so both walls shrink at the
// same rate. The far bottom is also where the ground starts; sky, the street lamp and the gutter
// write it as a plain 420, so they must change with it.
constexpr double kFarLeft = 400, kFarRight = 624, kFarTop = 96, kFarBottom = 420;

// A point on a wall: `height` is the y where the line through it meets the wall's far edge.
double lineY(double x, double farX, double farY) {
    // Similar triangles from the vanishing point: at x 0 with the far edge at 400, distances from
    // y 360 grow by 512 / 112, about 4.57. A far height of 420 thus gives y 634.3, and 96 gives
    // about -847, well above the picture. farX must not equal the vanishing point's x, or this
    // divides by zero.
    return kView.vy + (farY - kView.vy) * (x - kView.vx) / (farX - kView.vx);
}

std::string sky(std::string& sketch) {
    std::string out;
    const std::string paint = linearGradient(sketch, 0, 0, 0, 420, {{0, kMidnight}, {0.7, kNavy}, {1, kDarkSlate}}, Space::Picture);
    out += rect(0, 0, 1024, 420, Style::filledWith(paint));
    // The stars spread wider than the visible gap. The walls, drawn later, hide those outside it;
    // at the picture's top the gap runs from about x 359 to 665.
    Rng rng(40);
    for (int i = 0; i < 40; ++i) out += circle(rng.range(300, 760), rng.range(4, 150), rng.range(0.8, 1.8), Style::filled(palette::paper).withOpacity(0.8));
    out += inkedCircle(560, 44, 20, palette::paper, kThin);
    out += inkedCircle(552, 38, 5, kBone, 0);
    out += inkedCircle(566, 52, 3.5, kBone, 0);
    return out;
}

std::string farStreet(std::string& sketch) {
    std::string out;
    // The street beyond: a lit shop front and a lamp.
    out += flatRect(kFarLeft, 150, kFarRight - kFarLeft, kFarBottom - 150, kCharcoal);
    // Six columns by four rows of windows. The dim ones are the top row's right four: the first
    // two columns pass the x test and the lower three rows pass the y test.
    for (double wx = 412; wx < 610; wx += 34)
        for (double wy = 166; wy < 290; wy += 40) out += flatRect(wx, wy, 20, 24, kStraw, wx < 470 || wy > 200 ? 0.85 : 0.3);
    out += flatRect(kFarLeft, 320, kFarRight - kFarLeft, 70, kStraw, 0.9);
    out += flatRect(430, 330, 160, 50, kRose, 0.8);
    out += flatRect(kFarLeft, 312, kFarRight - kFarLeft, 10, palette::wine);
    out += flatRect(kFarLeft, 390, kFarRight - kFarLeft, 30, kLightGraphite);
    out += line(596, 420, 596, 250, palette::ink, 3);
    out += inkedCircle(596, 248, 6, palette::lampLight, 1.2);
    out += glow(sketch, 596, 260, 90, palette::lampLight, 0.5);
    return out;
}

// Brick courses on a wall between its near edge (x = nearX) and far edge (x = farX).
std::string brickWall(double nearX, double farX, double topFar, double bottomFar, bool left) {
    // The flag must agree with the edges: true needs nearX below farX, false needs it above.
    // Otherwise the joint loop ends at once and the wall has courses but no joints.
    std::string out;
    const double wallTopNear = lineY(nearX, farX, topFar);
    const double wallBottomNear = lineY(nearX, farX, bottomFar);
    out += flatPolygon({{nearX, wallTopNear}, {farX, topFar}, {farX, bottomFar}, {nearX, wallBottomNear}}, kBrick);
    // Courses run towards the vanishing point; joints are vertical, closer together far off.
    const int courses = 56;
    // One line more than there are courses, so that the wall's top and bottom edges are drawn too.
    for (int i = 0; i <= courses; ++i) {
        // The product with i comes before the division, which keeps it in floating point; i /
        // courses alone would be integer division. For the far heights 96 to 420 a course is about
        // 5.8 px tall at the far edge and 26.4 px at the near one.
        const double farY = topFar + (bottomFar - topFar) * i / courses;
        out += line(nearX, lineY(nearX, farX, farY), farX, farY, kMortar, 1.3);
    }
    for (int i = 0; i < courses; ++i) {
        const double farY0 = topFar + (bottomFar - topFar) * i / courses;
        const double farY1 = topFar + (bottomFar - topFar) * (i + 1) / courses;
        // Odd courses start 30 px further in, about half a near brick, so joints do not line up
        // from one course to the next.
        double x = left ? nearX + (i % 2) * 30 : nearX - (i % 2) * 30;
        while (left ? x < farX : x > farX) {
            out += line(x, lineY(x, farX, farY0), x, lineY(x, farX, farY1), kMortar, 1.1);
            // Joint spacing shrinks with the distance to the vanishing point: 63 px at x 0, about
            // 16 px at x 400. It is worked out again at each joint from the current x.
            const double spacing = 60 * std::abs(x - kView.vx) / 512 + 3;
            x += left ? spacing : -spacing;
        }
    }
    // A few bricks picked out lighter and darker.
    Rng rng(left ? 41 : 42);
    for (int i = 0; i < 40; ++i) {
        const double farY = topFar + (bottomFar - topFar) * rng.below(courses) / courses;
        // The 20 px kept free at the far edge leave room for the brick's width. On the left wall a
        // brick starting at x 380 is about 16.9 px wide and ends at 396.9, short of the edge at
        // 400.
        const double x = left ? rng.range(nearX, farX - 20) : rng.range(farX + 20, nearX);
        const double w = 50 * std::abs(x - kView.vx) / 512 + 4;
        const double step = (bottomFar - topFar) / courses;
        const double y0 = lineY(x, farX, farY), y1 = lineY(x, farX, farY + step);
        const double x1 = left ? x + w : x - w;
        const double y2 = lineY(x1, farX, farY + step), y3 = lineY(x1, farX, farY);
        // The patch follows the course's slope at both ends and is inset 1 px above and below, so
        // the mortar lines around it still show.
        out += flatPolygon({{x, y0 + 1}, {x, y1 - 1}, {x1, y2 - 1}, {x1, y3 + 1}}, rng.unit() < 0.5 ? kBrick.lighter(0.12) : kBrick.darker(0.15));
    }
    // The wall's foot in shadow, and its edge at the far end.
    out += flatPolygon({{nearX, wallBottomNear - 40}, {farX, bottomFar - 8}, {farX, bottomFar}, {nearX, wallBottomNear}}, rgb(0, 0, 0), 0.25);
    out += line(farX, topFar, farX, bottomFar, palette::ink, kLine);
    return out;
}

// A quadrilateral on a wall: from x0 to x1, between the lines that reach the far edge at farTop, farBottom.
Points onWall(double x0, double x1, double farX, double farTop, double farBottom) {
    // Corners go round from x0's top, as a polygon needs. The last two arguments are heights at
    // the far edge, not on the picture: the left window's 200 and 340 put its top at about y -386
    // and -223, out of sight, and its foot at 267 and 287.
    return {{x0, lineY(x0, farX, farTop)}, {x1, lineY(x1, farX, farTop)}, {x1, lineY(x1, farX, farBottom)}, {x0, lineY(x0, farX, farBottom)}};
}

std::string leftWallThings(std::string& sketch) {
    std::string out;
    // A window whose sill is at the near edge, the torch's place.
    out += inkedPolygon(onWall(-10, 104, kFarLeft, 200, 340), palette::ink, kLine);
    out += inkedPolygon(onWall(2, 94, kFarLeft, 210, 336), kDarkGraphite, kThin);
    out += flatPolygon(onWall(6, 40, kFarLeft, 214, 334), kStraw, 0.2);
    out += line(48, lineY(48, kFarLeft, 212), 48, lineY(48, kFarLeft, 336), palette::ink, 3);
    out += inkedPolygon(onWall(-14, 110, kFarLeft, 339, 346), palette::stone, kLine);
    // The kitchen's back door with a lamp over it.
    out += inkedPolygon(onWall(206, 286, kFarLeft, 250, kFarBottom), kMutedSlate, kLine);
    out += inkedPolygon(onWall(214, 278, kFarLeft, 262, 330), kPaleSlate, kThin);
    out += inkedCircle(270, lineY(270, kFarLeft, 360), 4, palette::brass, 1.2);
    out += inkedPolygon(onWall(200, 292, kFarLeft, 244, 252), palette::stoneDark, kThin);
    out += inkedPolygon({{236, 196}, {262, 200}, {258, 214}, {240, 212}}, palette::charcoal, kThin);
    out += inkedCircle(249, 218, 6, palette::lampLight, 1.2);
    out += glow(sketch, 249, 232, 120, palette::lampLight, 0.45);
    // A drainpipe and a sign.
    out += line(150, lineY(150, kFarLeft, 0) - 200, 150, lineY(150, kFarLeft, kFarBottom), palette::ink, 9);
    // The same line again, 4 px narrower, leaves 2 px of ink as an outline on either side. The
    // pipe's top lies far above the picture.
    out += line(150, lineY(150, kFarLeft, 0) - 200, 150, lineY(150, kFarLeft, kFarBottom), palette::slate, 5);
    out += inkedPolygon(onWall(318, 360, kFarLeft, 280, 310), palette::cream, kThin);
    out += inkedPolygon(onWall(324, 354, kFarLeft, 290, 300), kRed, 0);
    return out;
}

std::string rightWallThings() {
    std::string out;
    // Windows, one lit.
    for (const auto& [x0, x1, lit] : {std::tuple{700.0, 760.0, false}, {820.0, 940.0, true}}) {
        // The margins in x are plain pixels, but those in far height grow towards the viewer: the
        // 6 between frame and glass at the top is about 16 px at x 820. The stone sill starts at
        // the far height 330, where the frame ends, so a change to one needs the other.
        out += inkedPolygon(onWall(x0, x1, kFarRight, 250, 330), palette::ink, kLine);
        out += inkedPolygon(onWall(x0 + 6, x1 - 6, kFarRight, 256, 326), lit ? kTan : kDarkGraphite, kThin);
        out += inkedPolygon(onWall(x0 - 6, x1 + 6, kFarRight, 330, 336), palette::stone, kThin);
    }
    // A sign: NO PARKING.
    out += inkedPolygon(onWall(660, 700, kFarRight, 340, 372), palette::paper, kThin);
    out += inkedPolygon(onWall(664, 696, kFarRight, 346, 356), kRed, 0);
    out += line(960, lineY(960, kFarRight, 0) - 300, 960, lineY(960, kFarRight, kFarBottom), palette::ink, 10);
    out += line(960, lineY(960, kFarRight, 0) - 300, 960, lineY(960, kFarRight, kFarBottom), palette::slate, 6);
    return out;
}

std::string fireEscape() {
    std::string out;
    const Color iron = kLightSoot;
    // The landing: its wall edge, and its outer edge a little below and nearer.
    const double farY = kView.vy + (196 - kView.vy) * (kFarRight - kView.vx) / (882 - kView.vx);
    // farY is lineY solved backwards, so that the floor passes through (882, 196); it comes to
    // about 310.4. The floor then climbs from y 250 at x 760 to y 130 at x 1030, and everything on
    // the landing takes its height from this function.
    auto floorY = [&](double x) { return lineY(x, kFarRight, farY); };
    const double x0 = 760, x1 = 1030;
    // The deck is 16 px deep at its far end and 24 px at its near end, which gives it perspective.
    const Points deck{{x0, floorY(x0) - 8}, {x1, floorY(x1) - 14}, {x1, floorY(x1) + 10}, {x0, floorY(x0) + 8}};
    out += inkedPolygon(deck, iron.lighter(0.2), kLine);
    for (double x = x0 + 10; x < x1; x += 14) out += line(x, floorY(x) - 7, x, floorY(x) + 8, iron, 1.4);
    out += inkedPolygon({{x0, floorY(x0) + 8}, {x1, floorY(x1) + 10}, {x1, floorY(x1) + 18}, {x0, floorY(x0) + 14}}, iron, kThin);
    // The rail above it.
    const double railUp = 64;
    out += line(x0, floorY(x0) - railUp * 0.7, x1, floorY(x1) - railUp * 1.3, iron, 5);
    for (double x = x0; x <= x1; x += 34) {
        // The post height grows in a straight line from 44.8 px at x0 to 83.2 px at x1, the same
        // factors as the rail's two ends. The floor is straight as well, so each post's top meets
        // the rail; changing 0.7 or 1.3 above means changing this too.
        const double h = railUp * (0.7 + 0.6 * (x - x0) / (x1 - x0));
        out += line(x, floorY(x) + 6, x, floorY(x) - h, iron, 3);
    }
    // A ladder down towards the dumpster.
    out += line(790, floorY(790) + 12, 790, 330, iron, 4);
    out += line(822, floorY(822) + 12, 822, 330, iron, 4);
    // Rungs are level although the deck slopes, so they start from the right side's height plus
    // 26, about y 248.6, which is where the left side begins. Five fit before 330.
    for (double y = floorY(822) + 26; y < 330; y += 18) out += line(790, y, 822, y, iron, 3);
    // A potted geranium on the landing, the cap's neighbour.
    out += pottedPlant(978, floorY(978) - 2, 38, palette::rust, palette::leafDark, 2);
    return out;
}

std::string washingLine() {
    std::string out;
    // A straight slope from 60 at x 290 to 72 at x 790 plus a parabola that adds 20 px at x 540
    // and nothing at the ends. The middle hangs at y 86, and the ends match the fixed heights of
    // the two ties drawn below.
    auto lineAt = [](double x) { return 60 + 12 * (x - 290) / 500 + 20 * (1 - std::pow((x - 540) / 250, 2)); };
    Points rope;
    for (double x = 290; x <= 790; x += 10) rope.push_back({x, lineAt(x)});
    out += polyline(rope, kDarkBone, 1.6);
    // Shirts, socks and a towel; the scarf's place is left at 406..466.
    auto peg = [&](double x) { return inkedRect(x - 2, lineAt(x) - 5, 4, 10, palette::woodPale, 1); };
    // Corners are measured down from the rope, so the shirt tilts with the sag: its shoulders lie
    // at about y 66.8 and 74. Changing the rope's curve moves the washing with it.
    out += inkedPath("M330 " + num(lineAt(330)) + " L380 " + num(lineAt(380)) + " L390 " + num(lineAt(380) + 22) + " L378 " + num(lineAt(380) + 24) +
                     " L376 " + num(lineAt(380) + 70) + " L334 " + num(lineAt(330) + 72) + " L332 " + num(lineAt(330) + 24) + " L320 " +
                     num(lineAt(330) + 22) + "Z",
                 kSteel, kThin);
    // Pegs come after the cloth so that they lie on top of it.
    out += peg(334) + peg(376);
    for (double sx : {486.0, 506.0}) {
        // The steps after the start are relative and their widths cancel out (12 + 8 - 20), so the
        // closing line runs straight up to the start.
        out += inkedPath("M" + num(sx) + " " + num(lineAt(sx)) + " h12 v30 q0 8 8 10 v8 h-20Z", kLightBone, kThin);
        out += peg(sx + 6);
    }
    // A level rectangle is enough here because the rope is nearly flat near its lowest point: its
    // height differs by under half a pixel between x 556 and 620.
    out += inkedRect(556, lineAt(556), 64, 60, kPineWood, kThin);
    out += line(556, lineAt(556) + 48, 620, lineAt(620) + 48, palette::rust, 3);
    out += peg(560) + peg(614);
    out += inkedPath("M660 " + num(lineAt(660)) + " L700 " + num(lineAt(700)) + " L702 " + num(lineAt(700) + 62) + " L658 " + num(lineAt(660) + 60) + "Z",
                 palette::paper, kThin);
    out += peg(664) + peg(696);
    // Where the line is tied to the walls.
    out += inkedCircle(290, 60, 4, palette::chrome, 1.2) + inkedCircle(790, 72, 4, palette::chrome, 1.2);
    return out;
}

std::string ground() {
    std::string out;
    // The same far edge and far bottom as the walls use, so ground and wall share one line; both
    // sides come to y 634.3 at the picture's edges.
    const double leftNear = lineY(0, kFarLeft, kFarBottom);
    const double rightNear = lineY(1024, kFarRight, kFarBottom);
    out += flatPolygon({{0, leftNear}, {kFarLeft, kFarBottom}, {kFarRight, kFarBottom}, {1024, rightNear}, {1024, 768}, {0, 768}}, kGround);
    // Cobbles: rows across, joints towards the vanishing point.
    for (int i = 1; i < 16; ++i) {
        const double t = i / 16.0;
        // Squaring t packs the rows together far off: the first lies 1.4 px below the far edge,
        // the eighth at y 507, and the last gap before 768 is about 42 px.
        const double y = kFarBottom + (768 - kFarBottom) * t * t;
        // Finds where the wall's foot crosses this row, the inverse of lineY. At y 507 the row
        // runs from about x 238 to 786; below y 634 the foot is outside the picture, hence the
        // clamps when the line is drawn.
        const double xl = kView.vx + (kFarLeft - kView.vx) * (y - kView.vy) / (kFarBottom - kView.vy);
        const double xr = kView.vx + (kFarRight - kView.vx) * (y - kView.vy) / (kFarBottom - kView.vy);
        out += line(std::max(0.0, xl), y, std::min(1024.0, xr), y, kGround.darker(0.25), 1.4);
    }
    for (double fx = kFarLeft; fx <= kFarRight; fx += 14) {
        // How far the joints fan out by the picture's foot: 408 / 60 = 6.8 times their distance
        // from the centre. The outermost, at x 400, ends at about x -250. The ninth falls on x 512
        // and runs straight down, under the gutter.
        const double s = (768 - kView.vy) / (kFarBottom - kView.vy);
        out += line(fx, kFarBottom, kView.vx + (fx - kView.vx) * s, 768, kGround.darker(0.22), 1.2);
    }
    // A gutter down the middle, and puddles catching the light.
    out += line(512, 420, 512, 768, kGround.darker(0.35), 6);
    // The first entry sets the type for the whole list, so its numbers need their decimal points;
    // with integers there, the values would become integers.
    for (const auto& [px, py, rx] : {std::tuple{560.0, 612.0, 70.0}, {330.0, 520.0, 46.0}, {700.0, 470.0, 30.0}}) {
        out += ellipse(px, py, rx, rx * 0.22, Style::filled(kDenim));
        out += ellipse(px + rx * 0.2, py, rx * 0.5, rx * 0.06, Style::filled(kStraw).withOpacity(0.6));
    }
    return out;
}

std::string bins() {
    std::string out;
    // Two dented bins and bags of rubbish by the left wall.
    for (const auto& [cx, base, c] : {std::tuple{186.0, 560.0, kGrey}, {258.0, 520.0, kSoftSlate}}) {
        // The base is the y of the bin's foot, and the body, bands and lid are measured up from
        // it. The shadow goes first so that the bin stands over it.
        out += shadowOval(cx, base + 2, 40, 8, 0.3);
        out += inkedPolygon({{cx - 34, base - 92}, {cx + 34, base - 92}, {cx + 28, base}, {cx - 28, base}}, c, kLine);
        for (double y = base - 70; y < base; y += 24) out += line(cx - 32, y, cx + 32, y, c.darker(0.25), 2);
        out += inkedEllipse(cx, base - 94, 40, 9, c.lighter(0.12), kLine);
        out += inkedRect(cx - 8, base - 108, 16, 10, c.darker(0.2), kThin, 3);
    }
    for (const auto& [cx, cy, r] : {std::tuple{120.0, 556.0, 30.0}, {232.0, 588.0, 32.0}}) {
        // Two curves rise from the lower corners to a shared top, and the closing line makes a
        // flat base. All points scale with r: at (120, 556) with r 30 the base lies at y 574 from
        // x 90 to 150 and the top at y 532.
        out += inkedPath("M" + num(cx - r) + " " + num(cy + r * 0.6) + " Q" + num(cx - r * 1.1) + " " + num(cy - r * 0.7) + " " + num(cx) + " " +
                         num(cy - r * 0.8) + " Q" + num(cx + r * 1.1) + " " + num(cy - r * 0.7) + " " + num(cx + r) + " " + num(cy + r * 0.6) + "Z",
                     kDarkSoot, kLine);
        out += path("M" + num(cx - 4) + " " + num(cy - r * 0.8) + " l-6 -10 m10 10 l6 -12", Style().withStroke(palette::ink, 2.5));
        out += path("M" + num(cx - r * 0.5) + " " + num(cy - r * 0.3) + " q6 -8 14 -4", Style().withStroke(kDeepSlate, 2));
    }
    return out;
}

std::string dumpster() {
    std::string out;
    const Color green = kPine;
    // The right end reaches x 1046, past the picture's width of 1024, so whatever is placed near x
    // + w is cut off.
    const double x = 846, w = 200, top = 400, bottom = 588;
    out += shadowOval(x + w / 2, bottom + 4, w / 2 + 10, 12, 0.35);
    out += block(kView, x, top, w, bottom - top, 0.1, green);
    for (double rx = x + 24; rx < x + w; rx += 44) out += line(rx, top + 18, rx, bottom - 10, green.darker(0.25), 3);
    // The plate covers the two middle ribs, so it has to follow them. The text's x + 85 is the
    // plate's centre, 40 plus half of 90, and must move with it.
    out += inkedRect(x + 40, top + 60, 90, 40, palette::cream, kThin, 2);
    out += text(x + 85, top + 86, 16, "TRASH", Style::filled(green.darker(0.3)));
    // The lid, a rolled bin bag under it.
    out += inkedPolygon({{x - 6, top - 2}, {x + w + 6, top - 2}, {x + w, top + 14}, {x, top + 14}}, green.lighter(0.1), kLine);
    out += inkedPath("M" + num(x + 10) + " " + num(top + 16) + " q20 12 44 0", kDarkSoot, kThin);
    for (double wx : {x + 24.0, x + w - 24.0}) out += inkedCircle(wx, bottom + 2, 10, palette::charcoal, kThin);
    // A cat asleep at the lid's far end.
    out += inkedPath("M" + num(x + 150) + " " + num(top - 2) + " Q" + num(x + 150) + " " + num(top - 30) + " " + num(x + 176) + " " + num(top - 30) +
                     " Q" + num(x + 200) + " " + num(top - 28) + " " + num(x + 198) + " " + num(top - 2) + "Z",
                 palette::ink, kThin);
    out += inkedPolygon({{x + 184, top - 28}, {x + 190, top - 40}, {x + 194, top - 26}}, palette::ink, kThin);
    out += path("M" + num(x + 150) + " " + num(top - 4) + " q-14 -2 -16 -14", Style().withStroke(palette::ink, 5));
    return out;
}

std::string crates() {
    std::string out;
    // In SVG later shapes cover earlier ones, so the narrower crate and then the box are painted
    // over the wide crate where they overlap.
    out += crate(kView, 478, 568, 136, 68, 0.1, palette::woodLight);
    out += crate(kView, 492, 500, 110, 56, 0.08, palette::woodPale);
    out += cardboardBox(kView, 616, 560, 60, 44, 0.08, kCamel);
    return out;
}

std::string litter() {
    std::string out;
    // A newspaper blown against the bins, a bottle, a pallet propped against the right wall.
    out += sheet(196, 632, 62, 22, 12, kAsh, true);
    out += flatRect(172, 622, 20, 10, kLightSlate, 0.6);
    // SVG applies the list from right to left: the bottle is turned about its own origin and then
    // moved. It is drawn at (0, 0) for that reason; elsewhere the turn would swing it away from
    // its place.
    out += group(bottle(0, 0, 40, kFern, kAsh), "translate(420 566) rotate(80)");
    out += shadowOval(724, 506, 40, 5, 0.3);
    out += inkedPolygon({{700, 508}, {752, 498}, {758, 412}, {706, 424}}, palette::woodLight.darker(0.25), kLine);
    // Three slats, at 0.2, 0.5 and 0.8 of the way up. Their ends are interpolated between the
    // pallet's bottom and top corners, so at 0.5 a slat runs from y 466 to y 455 and keeps the
    // pallet's slant.
    for (double t = 0.2; t < 1; t += 0.3) {
        const double y0 = 508 + (424 - 508) * t, y1 = 498 + (412 - 498) * t;
        out += line(702 + 4 * t, y0, 754 + 4 * t, y1, palette::woodDark, 4);
    }
    return out;
}

}  // namespace

// Paints from back to front, as later shapes cover earlier ones: the walls go over the edges of
// sky and ground, and the wall fittings need their wall beneath them. Each helper finishes before
// its result is appended, so anything written into the string during the call comes ahead of the
// shapes it returns.
void drawBackAlley(std::string& sketch) {
    sketch += sky(sketch);
    sketch += farStreet(sketch);
    sketch += ground();
    sketch += brickWall(0, kFarLeft, kFarTop, kFarBottom, true);
    sketch += brickWall(1024, kFarRight, kFarTop, kFarBottom, false);
    sketch += leftWallThings(sketch);
    sketch += rightWallThings();
    sketch += washingLine();
    sketch += fireEscape();
    sketch += bins();
    sketch += litter();
    sketch += crates();
    sketch += dumpster();
    // Night: everything a little bluer away from the lamps.
    sketch += flatRect(0, 0, 1024, 768, palette::night, 0.12);
    // Comes last, so it lies over the night tint as well as the scene.
    sketch += vignette(sketch, 0.55);
}

}  // namespace art::scene
