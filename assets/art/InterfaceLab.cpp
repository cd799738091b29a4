// The lab: the backdrop of the line-up, the scan and the jail, the scan's title strips, its
// magnifier and verdicts, the arrest button and the stamp.

#include <vector>

#include "InterfaceKit.h"
#include "InterfacePictures.h"
#include "Sizes.h"

namespace art::ui {

namespace {

// Pictures are built here as SVG text: a function appends shapes to a string in painting order, so
// later shapes cover earlier ones, and document() wraps the result at the picture's size from
// Sizes.h. The gradient helpers put their definition into a defs string and return the paint that
// refers to it, so defs has to travel with the markup that uses it. The verdict and the arrest
// button also hand back a Label, which repeats the words' markup and the box of the face they
// stand on.
const Color kScanLight = hex("#58c8ff");

// Corner brackets around a box, as on a scanner's screen.
std::string brackets(double x, double y, double w, double h, double arm, const Color& colour, double width) {
    // dx and dy are signs that point into the box. For a box whose right edge is at 409, the top
    // right corner takes -1, 1 and, with an arm of 34, runs from x 375 to 409 and then down.
    const auto corner = [&](double cx, double cy, double dx, double dy) {
        return "M" + num(cx + dx * arm) + " " + num(cy) + " L" + num(cx) + " " + num(cy) + " L" + num(cx) + " " +
               num(cy + dy * arm);
    };
    Style s;
    s.stroke = colour.hex();
    s.strokeWidth = width;
    return path(corner(x, y, 1, 1) + " " + corner(x + w, y, -1, 1) + " " + corner(x, y + h, 1, -1) + " " +
                    corner(x + w, y + h, -1, -1),
                s);
}

// Returns its gradient definition together with the shapes, so the caller has no defs to merge.
// The frame and brackets lie outside the given box: a bay at x 95, 300 wide, has its brackets from
// 81 to 409, so neighbours need that much room.
std::string bay(double x, double y, double w, double h) {
    std::string defs;
    const std::string glass = verticalGradient(defs, hex("#10163a"), hex("#0a0c22"));
    Style edge;
    edge.stroke = kScanLight.hex();
    edge.strokeWidth = 2;
    edge.opacity = 0.35;
    std::string markup = defs + rect(x - 6, y - 6, w + 12, h + 12, Style::filled(hex("#070817")).withOpacity(0.55), 18);
    markup += rect(x, y, w, h, Style::filledWith(glass).withStroke(hex("#2b3570"), 3), 14);
    markup += rect(x + 6, y + 6, w - 12, h - 12, edge, 10);
    markup += brackets(x - 14, y - 14, w + 28, h + 28, 34, kScanLight, 4);
    // A stand under the bay, and the little status lights on it.
    markup += rect(x + w / 2 - 70, y + h + 8, 140, 14, Style::outlined(hex("#2a3266"), 2), 5);
    // Offsets -45, -15, 15 and 45 keep the four lights centred under the bay; only the first is
    // green.
    for (int i = 0; i < 4; ++i)
        markup += circle(x + w / 2 - 45 + i * 30, y + h + 15, 3.2, Style::filled(i == 0 ? palette::green : kScanLight.darker(0.2)));
    return markup;
}

}  // namespace

std::string labBackdrop() {
    using namespace sizes;
    std::string defs;
    std::string markup;
    markup += rect(0, 0, kScreenW, kScreenH, Style::filledWith(linearGradient(defs, 0, 0, 0, 1, {{0, hex("#171a40")}, {0.6, hex("#1d2152")}, {1, hex("#0f1029")}})));
    markup += rect(0, 0, kScreenW, kScreenH,
                   Style::filledWith(radialGradient(defs, 0.5, 0.42, 0.6, {{0, hex("#3a4aa8"), 0.45}, {1, hex("#3a4aa8"), 0}})));
    // The grid of the lab's glass wall.
    std::string grid;
    // The whole grid is one path, so its translucent lines do not grow brighter where they cross.
    // The <= also draws the line on the far edge when the size is a multiple of 32.
    for (int x = 0; x <= kScreenW; x += 32) grid += "M" + std::to_string(x) + " 0 V" + std::to_string(kScreenH) + " ";
    for (int y = 0; y <= kScreenH; y += 32) grid += "M0 " + std::to_string(y) + " H" + std::to_string(kScreenW) + " ";
    Style fine;
    fine.stroke = kScanLight.hex();
    fine.strokeWidth = 1;
    fine.opacity = 0.07;
    markup += path(grid, fine);
    std::string major;
    // 128 is four fine steps, so these lines fall exactly on fine ones and add to their strength.
    for (int x = 0; x <= kScreenW; x += 128) major += "M" + std::to_string(x) + " 0 V" + std::to_string(kScreenH) + " ";
    for (int y = 0; y <= kScreenH; y += 128) major += "M0 " + std::to_string(y) + " H" + std::to_string(kScreenW) + " ";
    Style coarse = fine;
    coarse.opacity = 0.12;
    markup += path(major, coarse);

    // The floor, in perspective towards the middle of the room.
    markup += rect(0, 640, kScreenW, 128, Style::filledWith(verticalGradient(defs, hex("#161838"), hex("#08091a"))));
    markup += line(0, 640, kScreenW, 640, kScanLight.darker(0.35), 3);
    std::string floorLines;
    for (int i = -8; i <= 8; ++i) floorLines += "M" + num(512 + i * 40) + " 640 L" + num(512 + i * 150) + " 768 ";
    // The gaps grow towards the viewer, 28, 34, then 42, to match the perspective.
    for (double y : {668.0, 702.0, 744.0}) floorLines += "M0 " + num(y) + " H1024 ";
    Style floorStyle = fine;
    floorStyle.opacity = 0.12;
    markup += path(floorLines, floorStyle);

    // Ceiling lamps over the two bays.
    for (double x : {245.0, 777.0}) {
        // The beam widens from 80 to 380 and fades out at the floor line. The lamps' x values are
        // the bays' middles, 95 + 150 = 245 and 627 + 150 = 777, so they must move with the bays.
        markup += polygon({{x - 40, 0}, {x + 40, 0}, {x + 190, 640}, {x - 190, 640}},
                          Style::filledWith(linearGradient(defs, 0, 0, 0, 1, {{0, hex("#9fdcff"), 0.16}, {1, hex("#9fdcff"), 0}})));
        markup += rect(x - 60, 0, 120, 14, Style::outlined(hex("#2a3266"), 2), 4) + rect(x - 44, 10, 88, 7, Style::filled(hex("#d9f3ff")), 3);
    }

    // Between the bays: the lab's analyser, a screen with a trace and a row of dials.
    std::string analyser;
    analyser += rect(432, 250, 160, 250, Style::outlined(hex("#232a5e"), 3), 12);
    analyser += rect(446, 266, 132, 92, Style::filledWith(verticalGradient(defs, hex("#0b2a3a"), hex("#06141f"))).withStroke(palette::ink, 2), 6);
    Style trace;
    trace.stroke = hex("#5ff0b0").hex();
    trace.strokeWidth = 2.5;
    analyser += path("M452 320 L470 320 L478 296 L488 340 L498 308 L506 320 L520 320 L528 286 L538 336 L548 320 L572 320", trace);
    Style traceGrid;
    traceGrid.stroke = hex("#5ff0b0").hex();
    traceGrid.strokeWidth = 1;
    traceGrid.opacity = 0.2;
    analyser += path("M446 290 H578 M446 320 H578 M446 344 H578 M490 266 V358 M534 266 V358", traceGrid);
    for (int i = 0; i < 3; ++i) {
        const double cx = 466 + i * 46;
        // The needle tips lie 6, 1 and -4 from the dial's middle, so the three dials show
        // different readings.
        analyser += circle(cx, 392, 14, Style::outlined(hex("#3a4488"), 2.5)) + line(cx, 392, cx + 6 - i * 5, 381, kScanLight, 2.5);
    }
    for (int i = 0; i < 5; ++i)
        analyser += rect(452 + i * 25, 428, 18, 10, Style::filled(i % 2 ? palette::gold : hex("#3a4488")).withStroke(palette::ink, 1.5), 2);
    analyser += rect(452, 452, 120, 30, Style::filled(hex("#0b0d24")).withStroke(palette::ink, 2), 5);
    for (int i = 0; i < 8; ++i) analyser += rect(458 + i * 14, 460, 8, 14, Style::filled(kScanLight).withOpacity(0.25 + 0.08 * (i % 4)), 1);
    // Opacity on the group fades the analyser as one picture; set on the single shapes, it would
    // let the lower ones show through the upper.
    markup += group(analyser, "", "opacity=\"0.8\"");

    // Drawn after the lamps, so the beams pass behind the glass.
    markup += bay(95, 168, 300, 400) + bay(627, 168, 300, 400);
    // A soft darkening towards the corners keeps the eye on the bays.
    markup += rect(0, 0, kScreenW, kScreenH,
                   Style::filledWith(radialGradient(defs, 0.5, 0.5, 0.75, {{0.6, hex("#000000"), 0}, {1, hex("#000000"), 0.45}})));
    return document(kScreenW, kScreenH, defs + markup);
}

std::string matchStrip(EvidenceKind kind) {
    using namespace sizes;
    std::string markup = panel(5, 6, kMatchKindW - 10, kMatchKindH - 16, 22);
    markup += shadowed(placed(evidenceKindArt(kind), 12, 8, 0.88), 2, 2, 0.4);
    const std::string name = evidenceKindTitle(kind);
    // The middle of the space between the picture, which is given the first 112 pixels, and a
    // margin of 12 on the right; this works out as half the width plus 50. The 292 that limits the
    // name below is a separate number and does not follow kMatchKindW.
    const double middle = 112 + (kMatchKindW - 12 - 112) / 2.0;
    markup += caption(middle, 40, 19, "EVIDENCE MATCH", palette::gold);
    Lettering look;
    markup += lettering(middle, 82, fittedSize(name, 38, 292), name, look);
    return document(kMatchKindW, kMatchKindH, markup);
}

std::string scanMagnifier() {
    using namespace sizes;
    return document(kMagnifierW, kMagnifierH, shadowed(placed(icon::magnifier(), 4, 2, 1.2), 5, 4, 0.45));
}

LabelledSvg verdict(bool found) {
    using namespace sizes;
    const Color face = found ? palette::green : palette::red;
    const std::string words = found ? "MATCH FOUND" : "NO MATCH FOUND";
    std::string markup = pill(6, 5, kVerdictW - 12, kVerdictH - 18, face, 33, 6);
    markup += circle(44, 38, 25, Style::outlined(face.darker(0.35), 3));
    // At scale 0.4 the 100-unit icon is 40 wide, so starting at (24, 18) centres it on the disc at
    // (44, 38).
    markup += placed(found ? icon::check() : icon::cross(), 24, 18, 0.4);
    Lettering look;
    look.top = hex("#ffffff");
    look.bottom = palette::ivory;
    look.depth = 3;
    // The label's box and radius repeat those of the pill above and must change with them. The
    // words get at most 250 pixels around x 208, from 83 to 333, which clears the disc's edge at
    // 69.
    Label label{lettering(208, 51, fittedSize(words, 32, 250), words, look), 6, 5, kVerdictW - 12, kVerdictH - 18, 33};
    markup += label.words;
    return {document(kVerdictW, kVerdictH, shadowed(markup, 3, 3, 0.35)), {label}};
}

LabelledSvg arrestButton() {
    using namespace sizes;
    const Color face = hex("#e0492f");
    std::string markup = pillButton(4, 3, kArrestButtonW - 8, kArrestButtonH - 9, face, 34, 7);
    markup += circle(42, 36, 25, Style::outlined(face.darker(0.4), 3));
    markup += placed(icon::handcuffs(), 17, 11, 0.5);
    Lettering look;
    look.top = hex("#ffffff");
    look.bottom = hex("#ffe3b0");
    look.depth = 3;
    // Takes the same position, size, radius and depth as the pillButton call, so that the label
    // describes the face really drawn.
    Label label = pillButtonFace(4, 3, kArrestButtonW - 8, kArrestButtonH - 9, 34, 7);
    label.words = lettering(142, 49, 33, "ARREST", look);
    markup += label.words;
    return {document(kArrestButtonW, kArrestButtonH, shadowed(markup, 3, 3, 0.35)), {label}};
}

std::string arrestStamp() {
    using namespace sizes;
    const Color ink = hex("#d42a2a");
    // Specks where the stamp's ink did not take: a mask of holes from a fixed seed.
    Rng dice(7);
    std::string holes;
    for (int i = 0; i < 260; ++i) {
        const double x = dice.range(0, kStampW);
        const double y = dice.range(0, kStampH);
        // Every ninth speck may grow to 4.2, the rest to 2.0. The draws come from one sequence, so
        // adding or removing one changes all the wear after it.
        const double r = dice.range(0.6, i % 9 == 0 ? 4.2 : 2.0);
        holes += circle(x, y, r, Style::filled(hex("#000000")).withOpacity(dice.range(0.5, 1)));
    }
    for (int i = 0; i < 14; ++i) {
        const double x = dice.range(0, kStampW);
        const double y = dice.range(0, kStampH);
        holes += line(x, y, x + dice.range(20, 60), y + dice.range(-6, 6), hex("#000000"), dice.range(1, 2.5));
    }
    // In the mask white keeps the ink and black removes it; specks below full opacity only thin
    // it. The id must match the url in the group at the end.
    const std::string mask = "<mask id=\"ui-stamp-wear\" maskUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"" +
                             std::to_string(kStampW) + "\" height=\"" + std::to_string(kStampH) + "\">" +
                             rect(0, 0, kStampW, kStampH, Style::filled(hex("#ffffff"))) + holes + "</mask>";
    Style thick;
    thick.stroke = ink.hex();
    thick.strokeWidth = 9;
    Style thin;
    thin.stroke = ink.hex();
    thin.strokeWidth = 3;
    // The stamp is drawn around (0, 0) so that it turns about its own middle. Turned by 11
    // degrees, with its stroke, the outer frame reaches about 139 pixels to each side, just inside
    // the 140 that the translation leaves on the left.
    std::string stamp = rect(-128, -60, 256, 120, thick, 14) + rect(-114, -47, 228, 94, thin, 8);
    Style letters = Style::filled(ink);
    letters.withStroke(ink, 1.5);
    stamp += text(0, 16, fittedSize("ARRESTED", 44, 212), "ARRESTED", letters);
    stamp += star(-86, -30, 7, 3, Style::filled(ink)) + star(86, -30, 7, 3, Style::filled(ink));
    stamp += text(0, 38, 13, "CITY POLICE DEPARTMENT", Style::filled(ink));
    stamp += line(-66, -30, 66, -30, ink, 3);
    // The turn sits on the inner group and the mask on the outer one, so the specks stay in the
    // picture's own coordinates and cover all of it instead of turning with the stamp.
    const std::string worn = group(group(stamp, "translate(140 95) rotate(-11)"), "", "mask=\"url(#ui-stamp-wear)\" opacity=\"0.9\"");
    return document(kStampW, kStampH, mask + worn);
}

}  // namespace art::ui
