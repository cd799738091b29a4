// The case selection: a corkboard in a wooden frame with clues pinned round the case picture
// in the middle (design 511, 365; 560 x 400), and a shelf along the bottom where the Previous,
// Home and Next buttons stand (design y 117).

#include <vector>

#include "InterfaceKit.h"
#include "InterfacePictures.h"
#include "Sizes.h"

namespace art::ui {

namespace {

// Draws the case selection's backdrop and the padlock, arrow and home button pictures that go with
// it, each returned as a whole SVG document. The backdrop is one string painted from back to
// front, so the order of the appends decides what covers what. The clue helpers draw round their
// own origin, and the backdrop then tilts them and moves them to their places on the board.
// Gradients and patterns are gathered in a separate string of definitions, which is joined to the
// markup at the end.
constexpr double kBoardBottom = 624;  // where the shelf begins
const Color kCork = hex("#b27a49");

// The shadow lies down and to the right and the glint up and to the left, so the pin seems lit
// from the upper left.
std::string pushpin(double x, double y, const Color& colour) {
    return ellipse(x + 3, y + 5, 7, 4, Style::filled(hex("#000000")).withOpacity(0.3)) +
           circle(x, y, 8, Style::outlined(colour, 2.5)) + circle(x - 2.5, y - 2.5, 2.6, Style::filled(hex("#ffffff")).withOpacity(0.7));
}

// A line of handwriting: a row of small waves `width` long.
std::string scribble(double x, double y, double width, const Color& colour, double weight) {
    // The move is absolute but the waves are relative: each ends 6 further right on the same
    // baseline, with its control point 5 above.
    std::string wave = "M" + num(x) + " " + num(y);
    // Only whole waves are added, so the line never passes width: 84 gives 14 waves and 60 gives
    // 10. Below 6 the path holds just its starting point.
    for (double dx = 0; dx + 6 <= width; dx += 6) wave += " q3 -5 6 0";
    Style s;
    s.stroke = colour.hex();
    s.strokeWidth = weight;
    return path(wave, s);
}

// A photo in a white frame: a night street with a parked car, the kind a detective pins up.
std::string polaroid(std::string& defs) {
    // The frame is centred on the origin so that it can be tilted about its middle. The photo
    // inside leaves 11 at the top and sides but 47 at the bottom, for the handwritten caption.
    std::string photo = rect(-75, -88, 150, 176, Style::outlined(hex("#fbf8f0"), 2.5), 3);
    photo += rect(-64, -77, 128, 118, Style::filledWith(verticalGradient(defs, hex("#1d1a4a"), hex("#4a3a78"))).withStroke(palette::ink, 2));
    photo += circle(34, -56, 11, Style::filled(hex("#fff3cf")));
    // The three buildings have different heights but all end at y 41, the photo's lower edge: -30
    // + 71, -46 + 87 and -22 + 63.
    photo += rect(-64, -30, 34, 71, Style::filled(hex("#141233"))) + rect(-34, -46, 30, 87, Style::filled(hex("#191640"))) +
             rect(20, -22, 44, 63, Style::filled(hex("#141233")));
    for (const auto& [wx, wy] : std::vector<std::pair<double, double>>{{-56, -20}, {-44, -4}, {-26, -36}, {-16, -16}, {30, -10}, {46, 6}})
        photo += rect(wx, wy, 5, 7, Style::filled(hex("#ffd36b")).withOpacity(0.85));
    photo += path("M-40 34 L-34 20 L10 20 L18 30 L34 32 L34 41 L-44 41 Z", Style::outlined(hex("#b8343a"), 2));
    photo += circle(-28, 41, 6, Style::outlined(hex("#222"), 2)) + circle(20, 41, 6, Style::outlined(hex("#222"), 2));
    photo += scribble(-50, 66, 84, hex("#2a4aa0"), 2.2);
    return photo;
}

// A yellow note with a question scribbled on it.
std::string stickyNote() {
    std::string note = rect(-62, -54, 124, 108, Style::filled(hex("#f7dc5c")).withStroke(hex("#b89a22"), 2), 2);
    // The darker triangle covers the lower right corner, 24 along each edge, and reads as a fold.
    note += polygon({{62, 30}, {62, 54}, {38, 54}}, Style::filled(hex("#d9bd3e")));
    note += text(0, -8, 30, "WHO?", Style::filled(hex("#c2302c")));
    note += scribble(-44, 20, 84, palette::ink, 2) + scribble(-44, 36, 60, palette::ink, 2);
    return note;
}

// A torn piece of a street map, one corner circled in red.
std::string mapPiece() {
    std::string map = polygon({{-80, -70}, {78, -76}, {84, 64}, {60, 70}, {40, 62}, {-76, 72}}, Style::outlined(hex("#e6eef2"), 2.5));
    Style street;
    street.stroke = "#ffffff";
    street.strokeWidth = 7;
    Style streetEdge;
    streetEdge.stroke = "#aab8c4";
    streetEdge.strokeWidth = 10;
    const std::string roads = "M-78 -20 L82 -32 M-30 -72 L-18 70 M30 -74 L44 64 M-76 40 L82 22";
    // The same roads are stroked twice, 10 wide in grey and then 7 wide in white, which leaves 1.5
    // of grey on each side. All four roads share one path, so the white pass also clears the grey
    // edges where they cross.
    map += path(roads, streetEdge) + path(roads, street);
    map += rect(-10, -24, 36, 40, Style::filled(hex("#9fd49a")).withOpacity(0.9), 4);
    map += path("M-60 -56 q12 10 26 2", [] {
        Style s;
        s.stroke = "#6fb0e0";
        s.strokeWidth = 6;
        return s;
    }());
    Style circleMark;
    circleMark.stroke = palette::red.hex();
    circleMark.strokeWidth = 4;
    map += ellipse(48, 40, 22, 17, circleMark) + line(40, 33, 56, 47, palette::red, 4) + line(56, 33, 40, 47, palette::red, 4);
    return map;
}

// A photo of a shoe print under a measuring rule.
std::string evidencePhoto() {
    std::string photo = rect(-70, -60, 140, 120, Style::outlined(hex("#fbf8f0"), 2.5), 3);
    photo += rect(-60, -50, 120, 88, Style::filled(hex("#8a7560")).withStroke(palette::ink, 2));
    photo += group(path("M0 -34 C12 -34 16 -22 15 -12 C14 -4 9 -1 8 4 L-7 4 C-8 -2 -14 -5 -14 -14 C-14 -25 -10 -34 0 -34 Z",
                        Style::filled(hex("#4a3b2c"))) +
                       path("M-8 10 L8 10 C9 20 6 28 0 28 C-6 28 -9 20 -8 10 Z", Style::filled(hex("#4a3b2c"))),
                   "rotate(20)");
    photo += rect(-56, 24, 112, 10, Style::filled(hex("#f2e2a0")).withStroke(palette::ink, 1.5));
    // Twelve ticks 9.4 apart run from x -52 to 51.4, inside the rule's -56 to 56. Even ticks are 7
    // long and odd ones 4.
    for (int i = 0; i < 12; ++i) photo += line(-52 + i * 9.4, 24, -52 + i * 9.4, i % 2 ? 28 : 31, palette::ink, 1.2);
    photo += text(0, 52, 12, "EXHIBIT B", Style::filled(palette::ink));
    return photo;
}

}  // namespace

std::string caseSelectionBackdrop() {
    using namespace sizes;
    // The gradient and pattern helpers add their definitions here and return what a fill needs to
    // refer to them. A fill whose definition does not reach the document has nothing to paint
    // with.
    std::string defs;
    std::string markup;
    // The wooden frame and wall.
    markup += rect(0, 0, kScreenW, kScreenH, Style::filledWith(verticalGradient(defs, hex("#6b4424"), hex("#3f2512"))));
    // The cork: a tile of specks repeated over the board.
    std::string specks;
    Rng dice(17);
    for (int i = 0; i < 70; ++i) {
        // A tone under 0.55 makes a dark speck and the rest light ones, so slightly more than half
        // are dark if tones spread evenly over 0 to 1.
        const double tone = dice.unit();
        specks += circle(dice.range(0, 64), dice.range(0, 64), dice.range(0.6, 1.8),
                         Style::filled(tone < 0.55 ? hex("#7e5128") : hex("#d9a673")).withOpacity(dice.range(0.35, 0.8)));
    }
    // Seventy specks in one 64 x 64 tile are enough for the whole board, which is 604 high and so
    // takes more than nine rows of tiles.
    const std::string cork = pattern(defs, 64, 64, specks);
    const double bx = 22;
    const double by = 20;
    const double bw = kScreenW - 44;
    const double bh = kBoardBottom - by;
    markup += rect(bx - 4, by - 4, bw + 8, bh + 8, Style::filled(hex("#2a170a")), 6);
    // This shading has to come first: the speck tile laid over it is see-through between its
    // specks, and the lighter middle and darker edges show there.
    markup += rect(bx, by, bw, bh, Style::filledWith(radialGradient(defs, 0.5, 0.4, 0.75, {{0, kCork.lighter(0.12)}, {1, kCork.darker(0.18)}})));
    markup += rect(bx, by, bw, bh, Style::filledWith(cork));
    // The frame's shadow on the cork.
    markup += rect(bx, by, bw, 16, Style::filledWith(linearGradient(defs, 0, 0, 0, 1, {{0, hex("#000000"), 0.35}, {1, hex("#000000"), 0}})));
    markup += rect(bx, by, 14, bh, Style::filledWith(linearGradient(defs, 0, 0, 1, 0, {{0, hex("#000000"), 0.3}, {1, hex("#000000"), 0}})));
    // The gradient runs from right to left, unlike the one for the left side, so its dark end lies
    // against the frame here too.
    markup += rect(bx + bw - 14, by, 14, bh, Style::filledWith(linearGradient(defs, 1, 0, 0, 0, {{0, hex("#000000"), 0.3}, {1, hex("#000000"), 0}})));
    Style bevel;
    bevel.stroke = "#a06c3e";
    bevel.strokeWidth = 2;
    // The bevel reaches down to y 637. The shelf, painted later from y 624, hides its lower edge,
    // so the frame seems to pass behind it.
    markup += rect(6, 5, kScreenW - 12, kBoardBottom + 8, bevel, 8);

    // Red thread from clue to clue, running behind the case in the middle.
    Style thread;
    thread.stroke = hex("#c8262b").hex();
    thread.strokeWidth = 2.5;
    // The threads meet at (512, 380), which the mount covers later, so they vanish behind the
    // case. Their outer ends lie near the pushpins below; when a clue moves, its pin and thread
    // end have to move with it.
    markup += path("M118 196 L512 380 L905 205 M112 452 L512 380 L912 440 M118 196 L112 452", thread);

    // The clues round the case.
    markup += shadowed(group(polaroid(defs), "translate(118 290) rotate(-7)"), 5, 4, 0.4);
    markup += shadowed(group(stickyNote(), "translate(116 500) rotate(6)"), 4, 3, 0.35);
    markup += shadowed(group(mapPiece(), "translate(905 290) rotate(5)"), 5, 4, 0.4);
    markup += shadowed(group(evidencePhoto(), "translate(910 508) rotate(-6)"), 5, 4, 0.4);
    // The pins come after the clues so that they lie on top of the paper, each near the upper edge
    // of its clue.
    markup += pushpin(118, 206, palette::red) + pushpin(905, 216, hex("#3d8fd6")) + pushpin(112, 452, palette::green) +
              pushpin(912, 450, palette::gold);

    // The mount the case picture sits on, with a clip at its corner.
    markup += shadowed(rect(215, 187, 594, 432, Style::filled(hex("#1c1a36")).withStroke(palette::ink, 3), 8), 8, 7, 0.5);
    // The gold line is 8 inside the mount's edge, and at 578 x 416 it still clears the case
    // picture.
    markup += rect(223, 195, 578, 416, [] {
        Style s;
        s.stroke = palette::gold.hex();
        s.strokeWidth = 2;
        s.opacity = 0.6;
        return s;
    }(), 4);

    // The title plaque.
    markup += panel(292, 48, 440, 98, 24);
    Lettering look;
    look.top = hex("#fff4c2");
    look.bottom = hex("#f09a22");
    markup += lettering(512, 113, 44, "CHOOSE A CASE", look);

    // The shelf along the bottom.
    markup += rect(0, kBoardBottom, kScreenW, 22, Style::filledWith(verticalGradient(defs, hex("#a06c3e"), hex("#6b4424"))).withStroke(palette::ink, 2));
    markup += rect(0, kBoardBottom + 22, kScreenW, kScreenH - kBoardBottom - 22,
                   Style::filledWith(verticalGradient(defs, hex("#5a371b"), hex("#2e1a0b"))));
    markup += rect(0, kBoardBottom + 22, kScreenW, 10, Style::filled(hex("#000000")).withOpacity(0.3));
    Rng grain(29);
    for (int i = 0; i < 10; ++i) {
        // The range starts at y 658, just below the shadow strip that ends at 656, and stops 6
        // short of the bottom.
        const double y = grain.range(kBoardBottom + 34, kScreenH - 6);
        Style s;
        s.stroke = i % 2 ? "#1f1007" : "#7a4e2b";
        s.strokeWidth = grain.range(1, 2);
        s.opacity = 0.45;
        // T mirrors the control point of Q, so the right half bends the opposite way and joins
        // smoothly at x 512. The path's x values are written out and do not follow kScreenW.
        markup += path("M0 " + num(y) + " Q256 " + num(y + grain.range(-4, 4)) + " 512 " + num(y) + " T1024 " + num(y), s);
    }
    // A darker edge all round.
    markup += rect(0, 0, kScreenW, kScreenH,
                   Style::filledWith(radialGradient(defs, 0.5, 0.45, 0.75, {{0.6, hex("#000000"), 0}, {1, hex("#000000"), 0.4}})));
    // The definitions are joined only now, since the drawing steps above keep adding to them.
    return document(kScreenW, kScreenH, defs + markup);
}

std::string lockedCase() {
    using namespace sizes;
    return document(kLockW, kLockH, shadowed(placed(icon::padlock(), -5, 5, 2.0), 6, 5, 0.5));
}

std::string caseArrow(bool next) {
    using namespace sizes;
    std::string markup = pillButton(6, 8, kArrowW - 12, kArrowH - 14, palette::royalBlue, 34, 8, 5);
    // Taking the arrow as 100 units square, 28 is half its size at scale 0.56, which centres it.
    // The height is reduced by 22, the 14 already taken off the button and the 8 passed to
    // pillButton, so the arrow is centred above that lower 8. Change these numbers together.
    markup += placed(icon::arrow(next), kArrowW / 2.0 - 28, 8 + (kArrowH - 22) / 2.0 - 28, 0.56);
    return document(kArrowW, kArrowH, shadowed(markup, 4, 4, 0.45));
}

std::string caseSelectionHome() {
    using namespace sizes;
    std::string markup = pillButton(6, 6, kHomeW - 12, kHomeH - 10, palette::royalBlue, 30, 7, 5);
    // Centred as in caseArrow, with 25 as half of 100 at scale 0.5 and 17 made up of 10 and 7, but
    // the house is raised by 1.
    markup += placed(icon::house(), kHomeW / 2.0 - 25, 6 + (kHomeH - 17) / 2.0 - 26, 0.5);
    return document(kHomeW, kHomeH, shadowed(markup, 4, 4, 0.45));
}

}  // namespace art::ui
