// Paper and cards: notes, letters, tickets, cards, photographs, maps.

#include <cmath>

#include "ObjectPieces.h"

namespace art::piece {

// Parts are appended from back to front, because SVG paints later elements over earlier ones:
// shadow, envelope, fold, letter, shading, writing. Moving a line changes what covers what. Points
// stay within a square of 0 to 100 units, and the shades of envelope and letter are derived from
// `paper`, so a new paper colour carries through both.
std::string tornLetter(const Color& paper, const Color& ink) {
    std::string out;
    out += shadowOval(52, 90, 44, 5);
    // The envelope behind, the letter half out of it, torn across.
    out += inkedPath("M8 40 L78 30 L86 82 L16 92Z", paper.darker(0.1), kEdge);
    // The fold runs from the envelope's two upper corners, (8, 40) and (78, 30), to a point at
    // (47, 64). The letter drawn next covers that point and leaves just the ends of the fold
    // showing.
    out += inkedPath("M8 40 L47 64 L78 30", paper.darker(0.1), kFine);
    // The right side zigzags between x 70 and x 84 to make the tear; the other sides are straight.
    const std::string torn =
        "M14 14 L72 6 L76 20 L70 26 L79 34 L73 42 L82 50 L75 58 L84 66 L24 76Z";
    out += inkedPath(torn, paper, kEdge);
    // The shading follows the tear's own points from (70, 26) down to (84, 66), then returns 5 to
    // 7 units further left. A change to the zigzag in `torn` has to be repeated here, or the strip
    // will leave the edge.
    out += flatPath("M70 26 L79 34 L73 42 L82 50 L75 58 L84 66 L78 67 L70 58 L76 50 L67 42 L72 34 L64 26Z", paper.darker(0.08));
    // Five rows 10.5 apart, at y 22 to 64. Their starts drift from x 22 to 25.2 because the
    // letter's left edge leans the same way, and the lengths alternate between 40 and 32 so the
    // writing looks uneven. The last argument differs for each row, 11 to 15.
    for (int i = 0; i < 5; ++i) out += scrawl(22 + i * 0.8, 22 + i * 10.5, 40 - (i % 2) * 8, ink, 1.8, 11 + i);
    out += scrawl(44, 68, 18, ink, 1.8, 3);
    return out;
}

// The matches are drawn at full length between the lid and the front cover, and the cover painted
// after them hides their feet. That order is what makes them stand inside the book.
std::string matchbook(const Color& cover, const Color& print) {
    std::string out;
    out += shadowOval(52, 92, 40, 5);
    // The lid folded back, matches standing in two rows, the striker at the foot.
    out += inkedPath(dRect(16, 6, 68, 30, 4), cover.darker(0.15), kEdge);
    out += flatPath(dRect(22, 12, 56, 18, 2), cover.darker(0.3));
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < 7; ++i) {
            // Sticks are 6 wide at a pitch of 9, leaving gaps of 3, and the front row is shifted
            // by 4 to show between those behind. Its last stick starts at 22 + 54 + 4 = 80 and
            // ends at 86, level with the cover's right edge, so an eighth match would stick out.
            const double x = 22 + i * 9 + row * 4;
            // The back row comes first and the front row sits 9 lower, so the front heads overlap
            // the back sticks.
            const double top = 26 + row * 9;
            out += inkedPath(dRect(x, top + 6, 6, 32, 1), hex("#e9d3a6"), 1.4);
            // The head is centred on the stick's top end, x + 3 being half the stick's width, and
            // is painted after the stick to hide its square corners.
            out += inkedPath(dEllipse(x + 3, top + 6, 4, 5.5), hex("#c23b2f"), 1.4);
        }
    }
    // The cover begins at y 58, while the sticks reach y 64 in the back row and y 73 in the front,
    // so both rows end out of sight behind it.
    out += inkedPath(dRect(14, 58, 72, 36, 3), cover, kEdge);
    // The striker shares the cover's left side, width and bottom edge (80 + 14 = 58 + 36 = 94), so
    // the two have to be moved or resized together.
    out += flatPath(dRect(14, 80, 72, 14, 3), hex("#6a4630"));
    out += path("M14 80h72", Style().withStroke(palette::ink, kFine));
    // Slanted scratches every 4 units, from x 18 to 82. Each leans 2 units to the right, so the
    // last ends at 84, still inside the cover's edge at 86.
    for (double x = 18; x < 84; x += 4) out += line(x, 83, x + 2, 91, palette::woodDeep, 1);
    out += circle(50, 69, 8, Style::outlined(print, 1.6));
    out += polygon({{50, 63}, {56, 69}, {50, 75}, {44, 69}}, Style::filled(print));
    return out;
}

// The crumpled look comes from one set of shared points: the shaded facets and the crease lines
// reuse corners of the outline and meet inside it at (70, 50) and (44, 66). Moving one of these
// points means moving it in every path that names it.
std::string crumpledNote(const Color& paper) {
    std::string out;
    out += shadowOval(52, 90, 40, 6);
    out += inkedPath("M20 30 L34 14 L52 18 L66 8 L82 24 L92 44 L86 62 L90 78 L70 90 L50 86 L30 92 L14 76 L10 56 L16 44Z", paper, kEdge);
    out += flatPath("M52 18 L66 8 L82 24 L92 44 L86 62 L70 50Z", paper.darker(0.1));
    out += flatPath("M14 76 L30 92 L50 86 L44 66Z", paper.darker(0.14));
    // The creases go over the facets, so the lines stay visible where the shade changes. They run
    // between outline corners by way of the inner points (44, 40), (70, 50) and (44, 66).
    out += path("M34 14 L44 40 L70 50 L86 62 M16 44 L44 40 L44 66 L70 90 M66 8 L70 50 M44 66 L10 56",
                Style().withStroke(paper.darker(0.3), 1.6));
    out += scrawl(48, 32, 18, hex("#3a4a8a"), 1.6, 5);
    out += scrawl(24, 58, 16, hex("#3a4a8a"), 1.6, 9);
    return out;
}

// The print and its picture are tilted as one group, while the pin is added afterwards, outside
// the group, so it keeps its place and lies on top.
std::string photograph(const Color& border, const Color& sky) {
    std::string out;
    out += shadowOval(54, 96, 36, 4);
    // The picture sits 6 units inside the border at the top and sides but 24 above its foot, which
    // leaves room for the writing at y 86. The hills and the coat both end at y 72, the picture's
    // bottom edge, because nothing clips them there.
    out += turned(inkedPath(dRect(12, 6, 76, 90, 2), border, kEdge) + inkedPath(dRect(18, 12, 64, 60, 0), sky, 1.6) +
                      flatPath("M18 58 L40 46 L60 54 L82 42 L82 72 L18 72Z", sky.darker(0.35)) +
                      // A figure in a hat and coat.
                      flatPath(dEllipse(50, 36, 6.5, 7.5), hex("#e0b79a")) + flatPath("M40 31 H60 V34 H40Z", palette::ink) +
                      flatPath("M44 31 Q50 20 56 31Z", palette::ink) + flatPath("M36 72 Q38 46 50 44 Q62 46 64 72Z", hex("#3b3b4a")) +
                      scrawl(22, 86, 40, hex("#3a4a8a"), 1.6, 7),
                  4);
    out += inkedPath(dCircle(50, 10, 6), hex("#c23b2f"), kFine);  // the pin
    // The highlight is up and to the left of the pin's centre, which makes the flat disc look
    // round.
    out += circle(48, 8, 2, Style::filled(rgb(255, 255, 255)).withOpacity(0.7));
    return out;
}

std::string banknotes(const Color& note, const Color& band) {
    std::string out;
    out += shadowOval(50, 84, 48, 5);
    // The loop counts down so that the deepest note is painted first. For i = 3 the note is at
    // (10.5, 42) and darkened by 0.18; for i = 1 it is at (7.5, 34) and darkened by 0.06. Counting
    // up would put the darkest note over the others.
    for (int i = 3; i >= 1; --i) out += inkedPath(dRect(6 + i * 1.5, 30 + i * 4, 88, 40, 2), note.darker(0.06 * i), 1.6);
    // The top note ends at y 68, and those beneath end at 74, 78 and 82, so a strip of each shows
    // below it and gives the stack its thickness.
    out += inkedPath(dRect(6, 26, 88, 42, 2), note, kEdge);
    // The printed frame is inset by 5 on all four sides of the top note: 6 + 5 = 11, 26 + 5 = 31,
    // and 10 less in width and height.
    out += path(dRect(11, 31, 78, 32, 2), Style().withStroke(note.darker(0.3), 1.4));
    out += inkedPath(dEllipse(50, 47, 10, 12), note.lighter(0.2), 1.4);
    out += flatPath(dEllipse(50, 44, 4, 5), note.darker(0.35));
    out += flatPath("M43 56 Q50 46 57 56Z", note.darker(0.35));
    out += text(20, 42, 10, "50", Style::filled(note.darker(0.45)));
    out += text(80, 62, 10, "50", Style::filled(note.darker(0.45)));
    out += inkedPath(dRect(40, 22, 18, 56, 1), band, 1.8);
    return out;
}

// The whole disk is one tilted group, so its parts are placed as if it lay straight. The small
// square by the lower left corner ends at x 17, just short of the label, which starts at x 18.
std::string floppyDisk(const Color& body, const Color& label) {
    std::string out;
    out += shadowOval(52, 94, 40, 4);
    out += turned(inkedPath("M8 8 H84 L92 16 V92 H8Z", body, kEdge) + inkedPath(dRect(28, 8, 40, 26, 1), hex("#b9c0c8"), 1.8) +
                      flatPath(dRect(52, 12, 10, 18, 1), body.darker(0.3)) + inkedPath(dRect(18, 46, 64, 44, 2), label, 1.8) +
                      scrawl(24, 60, 46, hex("#c23b2f"), 1.8, 4) + scrawl(24, 74, 36, hex("#3a4a8a"), 1.6, 8) +
                      flatPath(dRect(12, 82, 5, 5), body.darker(0.4)),
                  -8);
    return out;
}

std::string cassette(const Color& body, const Color& label) {
    std::string out;
    out += shadowOval(50, 84, 46, 4);
    out += inkedPath(dRect(4, 18, 92, 60, 5), body, kEdge);
    out += inkedPath(dRect(12, 24, 76, 34, 2), label, 1.8);
    out += inkedPath(dRect(28, 34, 44, 16, 6), hex("#3a3440"), 1.6);
    // The reels are placed evenly about the middle, 14 units either side of x 50. With a radius of
    // 6 around y 42 they span y 36 to 48 and fit inside the window, which runs from y 34 to 50.
    for (double x : {36.0, 64.0}) {
        out += inkedPath(dCircle(x, 42, 6), hex("#efe6d6"), 1.4);
        out += flatPath(dCircle(x, 42, 2.5), hex("#3a3440"));
    }
    // The tape is painted after the reels and spans x 40 to 60, so it overlaps the inner 2 units
    // of each (they reach 42 and 58) and joins them without touching the hubs.
    out += flatPath(dRect(40, 37, 20, 10), hex("#6b4a3a"));
    out += inkedPath("M26 78 L32 64 H68 L74 78Z", body.lighter(0.15), 1.8);
    out += path("M14 30 H86", Style().withStroke(label.darker(0.25), 1.6));
    out += scrawl(16, 55, 20, palette::ink, 1.4, 2);
    return out;
}

std::string handwrittenNote(const Color& paper, const Color& magnet) {
    std::string out;
    // The rules are 12 units apart, and the first four lines of writing sit 2 above theirs: 22
    // over 24, 34 over 36, and so on. Writing and rules are tilted in the same group, so they stay
    // parallel.
    out += turned(inkedPath("M14 10 H86 V90 L78 96 L70 90 L62 96 L54 90 L46 96 L38 90 L30 96 L22 90 L14 96Z", paper, kEdge) +
                      path("M14 24 H86 M14 36 H86 M14 48 H86 M14 60 H86 M14 72 H86 M14 84 H86",
                           Style().withStroke(hex("#a8c4d8"), 1.2)) +
                      path("M24 10 V92", Style().withStroke(palette::rose, 1.2)) + scrawl(28, 22, 50, hex("#2f3f8a"), 2, 21) +
                      scrawl(28, 34, 44, hex("#2f3f8a"), 2, 22) + scrawl(28, 46, 52, hex("#2f3f8a"), 2, 23) +
                      scrawl(28, 58, 36, hex("#2f3f8a"), 2, 24) + scrawl(46, 74, 30, hex("#2f3f8a"), 2, 25),
                  -5);
    // The magnet is added outside the tilted group and after it, so it covers the note's top edge
    // and does not turn with the paper.
    out += inkedPath(dCircle(50, 12, 9), magnet, kFine);
    out += flatPath(dCircle(47, 9, 3), rgb(255, 255, 255), 0.5);
    return out;
}

std::string receipt(const Color& paper) {
    std::string out;
    out += shadowOval(54, 96, 30, 4);
    // Items and prices use the same heights, y 26 to 58 in steps of 8, so each price lines up with
    // its item. The barcode is one thick stroke in which `h` draws a bar and `m` skips a gap; the
    // steps add up to 35, taking it from x 30 to 65.
    out += turned(inkedPath("M24 4 H76 V90 L70 96 L64 90 L58 96 L52 90 L46 96 L40 90 L34 96 L28 90 L24 94Z", paper, kEdge) +
                      flatPath(dRect(34, 10, 32, 7), hex("#4a4a52")) +
                      path("M30 26 H56 M30 34 H50 M30 42 H58 M30 50 H46 M30 58 H54 M30 70 H48",
                           Style().withStroke(hex("#7a7a8a"), 2.2)) +
                      path("M62 26 H70 M62 34 H70 M62 42 H70 M62 50 H70 M62 58 H70", Style().withStroke(hex("#7a7a8a"), 2.2)) +
                      path("M28 64 H72", Style().withStroke(hex("#4a4a52"), 1.4)) + path("M58 70 H72", Style().withStroke(palette::ink, 3)) +
                      path("M30 80 h4 m2 0 h2 m2 0 h4 m2 0 h2 m3 0 h4 m2 0 h2 m2 0 h4", Style().withStroke(palette::ink, 5)),
                  6);
    return out;
}

std::string postcard(const Color& paper, const Color& picture) {
    std::string out;
    // The picture fills the left part, up to x 60, and the stamp, address lines and message start
    // at x 64 or beyond. The ground shape closes at y 74, the picture's bottom edge, as it is not
    // clipped.
    out += turned(inkedPath(dRect(6, 18, 88, 62, 2), paper, kEdge) + inkedPath(dRect(12, 24, 48, 50, 0), picture, 1.6) +
                      flatPath("M12 56 Q30 48 60 58 V74 H12Z", picture.darker(0.3)) + flatPath(dCircle(46, 36, 6), hex("#f3d27a")) +
                      flatPath("M22 56 L30 40 L38 56Z", hex("#fbf4e6")) + inkedPath(dRect(70, 26, 18, 20, 1), hex("#c9473c"), 1.4) +
                      path("M64 56 H90 M64 64 H90 M64 72 H86", Style().withStroke(hex("#7a7a8a"), 1.4)) +
                      scrawl(64, 52, 22, hex("#2f3f8a"), 1.4, 31),
                  -4);
    out += inkedPath(dCircle(84, 22, 7), palette::mustard, kFine);  // the magnet
    return out;
}

std::string cigarettePack(const Color& pack, const Color& band) {
    std::string out;
    out += shadowOval(50, 94, 32, 4);
    // Crushed a little, the lid open, two cigarettes left.
    out += turned(inkedPath("M22 30 L78 28 L80 92 L20 94Z", pack, kEdge) + inkedPath("M22 30 L78 28 L74 10 L26 14Z", pack.darker(0.15), kFine) +
                      inkedPath(dRect(34, 16, 10, 20, 1), hex("#f4efe4"), 1.4) + inkedPath(dRect(34, 12, 10, 7, 1), hex("#d9a45a"), 1.4) +
                      inkedPath(dRect(48, 18, 10, 18, 1), hex("#f4efe4"), 1.4) + inkedPath(dRect(48, 14, 10, 7, 1), hex("#d9a45a"), 1.4) +
                      flatPath("M21 46 L79 44 L79 66 L21 68Z", band) + flatPath(dEllipse(50, 56, 12, 7), pack.lighter(0.3)) +
                      path("M30 74 L44 84 M60 40 L70 50", Style().withStroke(pack.darker(0.3), 1.6)),
                  -8);
    return out;
}

std::string streetMap(const Color& paper, const Color& roads) {
    std::string out;
    out += shadowOval(50, 86, 46, 5);
    // Folded in panels, a route marked in red.
    out += inkedPath("M4 22 L36 16 L66 22 L96 16 L96 78 L66 84 L36 78 L4 84Z", paper, kEdge);
    out += flatPath("M36 16 L66 22 L66 84 L36 78Z", paper.darker(0.1));
    out += path("M4 40 L96 36 M4 62 L96 58 M22 19 L24 82 M52 19 L50 81 M80 19 L82 80", Style().withStroke(roads, 3));
    out += flatPath(dEllipse(70, 48, 10, 7), hex("#8cbf6a"), 0.9);
    // The route ends at (80, 36), within the cross drawn next, whose strokes meet at (80, 34).
    // Moving the destination means changing both paths.
    out += path("M12 74 L24 60 L50 58 L56 40 L80 36", Style().withStroke(hex("#c23b2f"), 2.6));
    out += path("M76 30 L84 38 M84 30 L76 38", Style().withStroke(hex("#c23b2f"), 3));
    // The creases come last so that they cut across the roads and the route, as folds in printed
    // paper would.
    out += path("M36 16 L36 78 M66 22 L66 84", Style().withStroke(paper.darker(0.3), 1.4));
    return out;
}

std::string businessCard(const Color& card, const Color& logo) {
    std::string out;
    out += shadowOval(52, 80, 46, 5);
    // The bird is filled with `card`, so it looks cut out of the disc; it needs a `logo` colour
    // that differs from the card's. Both lines of lettering start at x 37, 4 units clear of the
    // disc's right edge at 22 + 11 = 33.
    out += turned(inkedPath(dRect(4, 22, 92, 56, 3), card, kEdge) +
                      // The firm's mark: a bird in a ring.
                      inkedPath(dCircle(22, 42, 11), logo, kFine) + flatPath("M14 44 Q22 34 30 40 Q24 42 22 48Z", card) +
                      text(37, 41, 7.4, "KESTREL & CO", Style::filled(logo), "start") +
                      text(37, 52, 6, "IMPORT EXPORT", Style::filled(hex("#5a5a6a")), "start") +
                      path("M12 62 H60 M12 70 H48", Style().withStroke(hex("#7a7a8a"), 2)) +
                      path("M66 66 H88", Style().withStroke(logo, 3)),
                  -6);
    return out;
}

std::string clipboard(const Color& board, const Color& paper) {
    std::string out;
    out += shadowOval(52, 96, 34, 4);
    // The upright rule at x 40 divides the sheet: the tick stays to its left, ending at x 38, and
    // the entries start at x 44. The clip is painted last so that it grips the board, and it ends
    // at y 16, above the paper's top at y 18.
    out += turned(inkedPath(dRect(14, 8, 72, 88, 5), board, kEdge) + inkedPath(dRect(20, 18, 60, 72, 1), paper, 1.6) +
                      path("M26 32 H74 M26 42 H74 M26 52 H74 M26 62 H74 M26 72 H74 M26 82 H60", Style().withStroke(hex("#9aa7b3"), 1.2)) +
                      path("M40 28 V86", Style().withStroke(hex("#9aa7b3"), 1.2)) + text(30, 29, 8, "MANIFEST", Style::filled(palette::ink), "start") +
                      scrawl(44, 40, 26, hex("#2f3f8a"), 1.4, 51) + scrawl(44, 50, 20, hex("#2f3f8a"), 1.4, 52) +
                      scrawl(44, 60, 28, hex("#2f3f8a"), 1.4, 53) + path("M28 46 l4 4 l6 -8", Style().withStroke(hex("#c23b2f"), 2)) +
                      inkedPath(dRect(34, 2, 32, 14, 3), hex("#a8b0ba"), kFine) + flatPath(dRect(44, 6, 12, 4, 2), hex("#5a5a6a")),
                  4);
    return out;
}

std::string seedPacket(const Color& packet, const Color& flower) {
    std::string out;
    // Pushed into the soil on its stick to mark the row.
    out += inkedPath(dRect(46, 60, 8, 38, 2), hex("#c9a468"), 1.6);
    // The packet is painted over the stick, which starts at y 60, so the stick seems to come from
    // behind the packet's foot at y 70. Only the packet is tilted. In the flower, the petals go
    // over the top of the stem, and the centre goes over the place where the petals meet.
    out += turned(inkedPath("M22 6 H78 V70 H22Z", packet, kEdge) + inkedPath("M22 6 H78 V14 Q50 20 22 14Z", packet.darker(0.2), 1.6) +
                      inkedPath(dRect(28, 22, 44, 34, 2), hex("#f4efe4"), 1.6) + flatPath("M50 56 V38", palette::leafDark) +
                      path("M50 56 V38 M50 46 Q42 42 40 48 M50 48 Q58 44 60 50", Style().withStroke(palette::leafDark, 2)) +
                      inkedPath(dCircle(44, 32, 5), flower, 1.2) + inkedPath(dCircle(56, 32, 5), flower, 1.2) + inkedPath(dCircle(50, 26, 5), flower, 1.2) +
                      inkedPath(dCircle(50, 36, 5), flower, 1.2) + flatPath(dCircle(50, 31, 3), hex("#f2c94a")) +
                      text(50, 66, 9, "SEEDS", Style::filled(packet.darker(0.5))),
                  -6);
    return out;
}

std::string tornPage(const Color& paper) {
    std::string out;
    out += shadowOval(52, 94, 36, 4);
    // A page ripped from an old book: printed columns, a ragged inner edge.
    out += turned(inkedPath("M20 6 H80 V94 H26 L22 86 L28 78 L21 70 L27 62 L20 54 L26 46 L20 38 L26 30 L20 22 L25 14Z", paper, kEdge) +
                      path("M34 16 H72 M34 22 H72 M34 28 H72 M34 34 H66 M34 44 H72 M34 50 H72 M34 56 H72 M34 62 H60 M34 72 H72 M34 78 H72 M34 84 H56",
                           Style().withStroke(hex("#6a6a7a"), 2)) +
                      flatPath(dRect(58, 30, 16, 14), palette::wine, 0.7) + flatPath("M80 80 L80 94 L66 94Z", paper.darker(0.15)) +
                      path("M66 94 L80 80", Style().withStroke(palette::ink, 1.4)),
                  -10);
    return out;
}

std::string libraryCard(const Color& pocket, const Color& card) {
    std::string out;
    out += shadowOval(50, 82, 46, 4);
    // A card half out of its pocket, dates stamped down it.
    out += turned(inkedPath(dRect(14, 10, 66, 56, 2), card, kEdge) +
                      path("M20 24 H74 M20 34 H74 M20 44 H74 M20 54 H74 M38 18 V62", Style().withStroke(hex("#9aa7b3"), 1.2)) +
                      text(22, 20, 7, "DATE DUE", Style::filled(palette::ink), "start") +
                      text(42, 31, 7, "12 MAR", Style::filled(hex("#c23b2f")), "start") + text(42, 41, 7, "03 APR", Style::filled(hex("#c23b2f")), "start") +
                      inkedPath("M6 40 H94 V86 H6Z", pocket, kEdge) + path("M6 40 Q50 54 94 40", Style().withStroke(pocket.darker(0.25), 2)) +
                      text(50, 76, 9, "LIBRARY", Style::filled(pocket.darker(0.5))),
                  5);
    return out;
}

std::string leatherNotebook(const Color& leather, const Color& strap) {
    std::string out;
    out += shadowOval(52, 96, 32, 4);
    out += inkedPath(dRect(22, 8, 60, 86, 4), hex("#efe6d0"), kEdge);  // the pages' edge
    // The cover is painted over the pages but stops short of them, at x 78 against 82 and y 92
    // against 94, and the strip left showing is the thickness of the book.
    out += inkedPath(dRect(16, 4, 62, 88, 5), leather, kEdge);
    out += flatPath(dRect(16, 4, 12, 88, 5), leather.darker(0.25));
    out += path("M30 4 V92", Style().withStroke(leather.darker(0.35), 1.6));
    out += path(dRect(34, 14, 36, 26, 3), Style().withStroke(palette::brass, 1.6));
    out += text(52, 32, 9, "DIARY", Style::filled(palette::brass));
    // The strap runs from x 14 to 86, past the cover on the left and the pages on the right, so it
    // seems to wrap round. The buckle shares its centre height, y 61, and its right end.
    out += inkedPath(dRect(14, 56, 72, 10, 2), strap, 1.6);
    out += inkedPath(dRect(78, 54, 8, 14, 2), palette::brass, 1.4);
    out += path("M40 92 Q42 98 36 100", Style().withStroke(hex("#c23b2f"), 3));
    return out;
}

std::string keyCard(const Color& card, const Color& stripe) {
    std::string out;
    out += shadowOval(50, 80, 46, 4);
    // The stripe is as wide as the card and has square ends. It fits without clipping because it
    // starts at y 32, below the rounded corners, which end at y 22 + 5 = 27.
    out += turned(inkedPath(dRect(6, 22, 88, 56, 5), card, kEdge) + flatPath(dRect(6, 32, 88, 10), stripe) +
                      inkedPath(dRect(14, 50, 14, 12, 2), hex("#d9b44a"), 1.4) + path("M18 56 H24 M21 52 V60", Style().withStroke(hex("#8a6a2a"), 1)) +
                      text(60, 62, 11, "GRAND", Style::filled(stripe)) + text(60, 72, 6, "HOTEL  ROOM 9", Style::filled(hex("#7a7a8a"))),
                  8);
    return out;
}

std::string luggageTag(const Color& tag, const Color& string) {
    std::string out;
    // Hanging from a handle by its strap.
    out += path("M50 2 Q38 12 48 22", Style().withStroke(palette::ink, 6));
    // The same curve is stroked twice, 6 wide in ink and then 3 wide in colour, which leaves 1.5
    // of outline on either side. Both strokes need identical path data.
    out += path("M50 2 Q38 12 48 22", Style().withStroke(string, 3));
    // The tag turns about (50, 22), close to its hole at (50, 24), so the hole stays at the
    // strap's end when the angle changes.
    out += turned(inkedPath("M28 26 L46 16 L54 16 L72 26 V94 H28Z", tag, kEdge) + inkedPath(dCircle(50, 24, 4), hex("#3a2a22"), 1.2) +
                      inkedPath(dRect(34, 40, 32, 44, 2), hex("#f4efe4"), 1.4) + text(50, 52, 7, "NAME", Style::filled(hex("#7a7a8a"))) +
                      scrawl(38, 62, 24, hex("#2f3f8a"), 1.6, 71) + scrawl(38, 74, 20, hex("#2f3f8a"), 1.6, 72) +
                      path(dRect(31, 30, 38, 61, 2), Style().withStroke(tag.lighter(0.3), 1.2)),
                  6, 50, 22);
    return out;
}

std::string doNotDisturbSign(const Color& card, const Color& textColor) {
    std::string out;
    // A door hanger: the round hole at the top, the words down it.
    out += turned(inkedPath("M24 4 H76 V96 H24Z", card, kEdge) + inkedPath(dCircle(50, 20, 10), hex("#5a3a4a"), kFine) +
                      path("M50 4 V10", Style().withStroke(palette::ink, 2)) + text(50, 48, 11, "DO NOT", Style::filled(textColor)) +
                      text(50, 64, 9.5, "DISTURB", Style::filled(textColor)) + path("M32 74 H68", Style().withStroke(textColor, 2)) +
                      path("M40 84 q4 -6 8 0 q4 6 8 0 q2 -3 6 -2", Style().withStroke(textColor.lighter(0.2), 1.6)),
                  -4, 50, 10);
    return out;
}

// `word` is drawn at a fixed size of 9 and is not measured, so it has to be short enough to stay
// between the band, which ends at x 20, and the perforation at x 70.
std::string ticket(const Color& paper, const Color& band, const std::string& word) {
    std::string out;
    out += shadowOval(50, 80, 46, 4);
    // A ticket with a torn stub end and a perforation.
    out += turned(inkedPath("M6 26 H94 V36 Q88 40 94 44 V56 Q88 60 94 64 V74 H6 V64 Q12 60 6 56 V44 Q12 40 6 36Z", paper, kEdge) +
                      flatPath(dRect(6, 28, 14, 44), band) + path("M70 28 V72", Style().withStroke(paper.darker(0.35), 1.6).withOpacity(0.9)) +
                      text(45, 50, 9, word, Style::filled(band.darker(0.2))) + text(45, 62, 6.5, "ADMIT ONE", Style::filled(hex("#5a5a6a"))) +
                      text(82, 54, 7, "No 4", Style::filled(band.darker(0.2))),
                  -7);
    return out;
}

std::string callingCard(const Color& card, const Color& mark) {
    std::string out;
    out += shadowOval(50, 80, 46, 4);
    // The thief's card: a black card with a gold mask and a flourish.
    out += turned(inkedPath(dRect(6, 22, 88, 56, 3), card, kEdge) + path(dRect(11, 27, 78, 46, 2), Style().withStroke(mark, 1.4)) +
                      inkedPath("M30 44 Q40 36 50 44 Q60 36 70 44 Q70 56 60 56 Q54 56 50 50 Q46 56 40 56 Q30 56 30 44Z", mark, 1.4) +
                      flatPath(dEllipse(41, 47, 4, 2.5), card) + flatPath(dEllipse(59, 47, 4, 2.5), card) +
                      path("M30 64 Q50 58 70 64", Style().withStroke(mark, 1.6)),
                  5);
    return out;
}

std::string floorPlan(const Color& blue) {
    std::string out;
    out += shadowOval(50, 86, 46, 5);
    // A torn sheet of blueprint: rooms, a dashed route, a cross on the room with the jewel.
    out += turned(inkedPath("M6 16 H88 L94 30 L86 40 L94 52 L88 66 L94 82 H6Z", blue, kEdge) +
                      path("M14 24 H80 V74 H14Z M14 46 H48 V24 M48 46 H80 M60 46 V74 M30 46 V74", Style().withStroke(hex("#dfeef4"), 1.8)) +
                      path("M20 70 L38 56 L54 58 L70 34", Style().withStroke(hex("#f2c230"), 2).withOpacity(0.9)) +
                      path("M64 28 L76 40 M76 28 L64 40", Style().withStroke(hex("#e85a4a"), 3)) +
                      path("M24 30 h16 M24 36 h10", Style().withStroke(hex("#dfeef4"), 1.2)),
                  4);
    return out;
}

}  // namespace art::piece
