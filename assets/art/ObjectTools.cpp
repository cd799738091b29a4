// Tools and hardware.

#include <cmath>
#include <tuple>

#include "ObjectPieces.h"

namespace art::piece {

// Draws each tool by appending SVG elements to one string, and the order of appending is the order
// of painting: later parts cover earlier ones. Ground shadows therefore come first, bodies next,
// highlights and lettering late. Bars, ropes and cords get their outline from the same path
// stroked twice, wide in ink and then narrower in colour, while shapes made of several parts go
// through silhouette. The functions share no state, and shades are mostly derived from the colour
// parameters, so a recoloured object keeps its modelling.
std::string mousetrap(const Color& wood, const Color& metal) {
    std::string out;
    out += shadowOval(50, 84, 48, 5);
    out += inkedPath("M4 40 L86 32 L96 62 L12 74Z", wood, kEdge);
    out += flatPath("M12 74 L96 62 L96 68 L12 80Z", wood.darker(0.3));
    out += path("M4 40 L12 74 L12 80 L4 46Z", Style::filled(wood.darker(0.2)).withStroke(palette::ink, kFine));
    out += path("M12 74 L96 62 L96 68 L12 80Z", Style().withStroke(palette::ink, kFine));
    // The grain follows the tilt of the board. Its upper edge climbs about 0.1 per unit of x, so
    // at x = 20 a line starts at y 42.4, some 4 below the edge, and ends at (26, 67.6), short of
    // the lower edge.
    for (double x = 20; x < 90; x += 14) out += path("M" + num(x) + " " + num(40 - (x - 4) * 0.1 + 4) + " L" + num(x + 6) + " " + num(70 - x * 0.12),
                                                     Style().withStroke(wood.darker(0.15), 1.4));
    // The spring bar, the catch and a crumb of cheese.
    out += path("M22 64 L26 44 L76 38 L82 58", Style().withStroke(palette::ink, 5));
    // Same path as the ink stroke before it: 2.4 of metal over 5 of ink leaves a rim of 1.3 on
    // either side. Change both paths together.
    out += path("M22 64 L26 44 L76 38 L82 58", Style().withStroke(metal, 2.4));
    out += inkedPath(dCircle(50, 54, 6), metal, 1.6);
    out += path("M50 54 L66 50", Style().withStroke(palette::ink, 2.4));
    out += inkedPath("M58 46 L72 42 L70 54Z", hex("#f2c94a"), 1.6);
    return out;
}

std::string torch(const Color& body, const Color& metal) {
    std::string out;
    out += shadowOval(50, 78, 46, 4);
    out += inkedPath(dRect(6, 38, 56, 24, 6), body, kEdge);
    // Seven grip ribs, x 14 to 56, running from y 40 to 60 so that they stay inside the barrel,
    // which spans 38 to 62.
    for (double x = 14; x < 58; x += 7) out += path("M" + num(x) + " 40 v20", Style().withStroke(body.darker(0.3), 1.6));
    out += inkedPath("M60 36 L80 26 L80 74 L60 64Z", metal, kEdge);
    out += inkedPath(dRect(78, 24, 16, 52, 3), metal.lighter(0.1), kEdge);
    // The lens is centred on the right end of the rim, x 94, and painted after it, so it covers
    // that end and the torch seems turned slightly towards the viewer.
    out += inkedPath(dEllipse(94, 50, 4, 24), hex("#fff2b0"), kFine);
    out += inkedPath(dRect(30, 32, 12, 8, 2), hex("#c23b2f"), 1.4);
    out += flatPath(dRect(10, 42, 48, 4, 2), rgb(255, 255, 255), 0.25);
    return out;
}

std::string brokenPadlock(const Color& body, const Color& shackle) {
    std::string out;
    out += shadowOval(50, 96, 34, 4);
    // The shackle cut through and bent open.
    out += path("M30 50 L30 30 Q30 10 50 10 Q68 10 70 26", Style().withStroke(palette::ink, 13));
    out += path("M30 50 L30 30 Q30 10 50 10 Q68 10 70 26", Style().withStroke(shackle, 7));
    // The stub left standing in the lock. It starts at y 36 while the long piece stops at y 26,
    // and that offset makes the cut visible.
    out += path("M72 36 L72 50", Style().withStroke(palette::ink, 13));
    out += path("M72 36 L72 50", Style().withStroke(shackle, 7));
    out += path("M66 28 L76 24 M68 34 L78 32", Style().withStroke(palette::ink, 1.6));
    // The body must follow the shackle: its top at y 46 covers the legs, which run down to y 50,
    // so they appear to enter the metal.
    out += inkedPath(dRect(16, 46, 68, 50, 8), body, kEdge);
    out += flatPath(dRect(62, 50, 18, 42, 6), body.darker(0.2));
    out += flatPath(dRect(22, 52, 8, 36, 4), body.lighter(0.35), 0.7);
    out += inkedPath(dCircle(50, 66, 6), palette::ink, 1.4);
    out += inkedPath("M47 68 L53 68 L52 82 L48 82Z", palette::ink, 1.2);
    return out;
}

std::string ropeCoil(const Color& rope) {
    std::string out;
    out += shadowOval(50, 86, 46, 6);
    // Coils seen from a little above, a loose end trailing out.
    for (int i = 0; i < 4; ++i) {
        // Coils go from the bottom up, each 9 higher and 2 narrower in radius, so each new one
        // overlaps the one beneath: y 70 with radius 42 first, y 43 with radius 36 last.
        const double y = 70 - i * 9;
        out += ellipse(50, y, 42 - i * 2, 16, Style().withStroke(palette::ink, 13));
        out += ellipse(50, y, 42 - i * 2, 16, Style().withStroke(rope, 8));
        out += ellipse(50, y, 42 - i * 2, 16, Style().withStroke(rope.darker(0.2), 1.4).withOpacity(0.8));
    }
    // The dark opening shares its centre with the top coil and fits within that coil's inner edge.
    // It has to come after the loop, since it hides the lower coils that would show through the
    // middle.
    out += inkedPath(dEllipse(50, 43, 24, 8), hex("#3a2a22"), 0);
    out += path("M88 44 Q98 60 86 78 Q78 90 92 96", Style().withStroke(palette::ink, 11));
    out += path("M88 44 Q98 60 86 78 Q78 90 92 96", Style().withStroke(rope, 6));
    for (double t = 20; t < 84; t += 10) out += path("M" + num(t) + " 28 l4 6", Style().withStroke(rope.darker(0.3), 1.4));
    return out;
}

std::string keyOnTag(const Color& metal, const Color& tag, const std::string& label) {
    std::string out;
    // Hanging from its ring: a round tag above, an old iron key below.
    out += circle(50, 10, 7, Style().withStroke(palette::ink, 6.5));
    out += circle(50, 10, 7, Style().withStroke(palette::chrome, 3));
    out += path("M50 14 L34 22", Style().withStroke(palette::ink, 3));
    out += inkedPath(dCircle(32, 38, 20), tag, kFine);
    out += inkedPath(dCircle(32, 22, 3), hex("#3a2a22"), 1);
    out += text(32, 45, 18, label, Style::filled(palette::ink));
    // Bow, shank and bit. The bit's outline steps back 8 units between y 74 and 80 to cut the
    // notch, and it shares the shank's edge at x 67. Merging the three keeps ink off that joint.
    const std::vector<std::string> key = {dCircle(60, 30, 16), dRect(53, 38, 14, 52, 3), "M67 66 h16 v8 h-8 v6 h8 v10 h-16Z"};
    out += silhouette(key, metal);
    // The hole in the bow is a dark disc painted on top, not a real opening, so whatever lies
    // behind the key won't show through.
    out += inkedPath(dCircle(60, 29, 6), hex("#3a2a22"), kFine);
    out += path("M57 44 V86", Style().withStroke(metal.lighter(0.3), 2.4));
    return out;
}

std::string cartridgeBox(const Color& card, const Color& brass) {
    std::string out;
    out += shadowOval(52, 88, 46, 5);
    // The box, lid off, rows of cartridges standing in it; two rolled out.
    out += inkedPath("M8 36 L70 30 L92 40 L92 80 L30 88 L8 78Z", card.darker(0.2), kEdge);
    out += inkedPath("M8 36 L70 30 L70 70 L8 78Z", card, kEdge);
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 5; ++i) {
            // Each cartridge stands 1 higher than its left neighbour, matching the box edge, which
            // rises 6 over 62 units. The second row is shifted 4 right and 6 down and painted
            // later, so it stands in front.
            const double x = 16 + i * 11 + row * 4, y = 20 + row * 6 - i * 1;
            out += inkedPath(dRect(x, y + 8, 8, 16, 1), brass, 1.2);
            // The curve peaks halfway to its control point, at y + 4.5. Its base at y + 9 dips 1
            // below the top of the case, so no gap opens between them.
            out += inkedPath("M" + num(x) + " " + num(y + 9) + " Q" + num(x + 4) + " " + num(y) + " " + num(x + 8) + " " + num(y + 9) + "Z", hex("#b86a3a"), 1.2);
        }
    // The front lip is painted again over the cartridges to hide their lower parts; without it
    // they would stand in front of the box.
    out += inkedPath("M8 36 L70 30 L70 44 L8 50Z", card.lighter(0.1), 1.6);
    out += text(38, 66, 10, ".38", Style::filled(card.darker(0.5)));
    out += path("M12 56 L66 50", Style().withStroke(hex("#c23b2f"), 3));
    out += turned(inkedPath(dRect(72, 84, 20, 8, 2), brass, 1.4) + inkedPath("M92 84 Q100 88 92 92Z", hex("#b86a3a"), 1.2), -10, 82, 88);
    return out;
}

std::string revolver(const Color& steel, const Color& grip, const Color& brass) {
    std::string out;
    out += shadowOval(50, 80, 48, 5);
    // Lying on its side, barrel to the right, a bullet beside the grip.
    const std::vector<std::string> gun = {
        dRect(44, 30, 52, 12, 3),                          // barrel
        dRect(30, 26, 30, 24, 5),                          // frame
        dRect(34, 30, 26, 22, 9),                          // cylinder
        "M22 34 L36 34 L34 48 L26 80 Q24 86 16 84 L8 80 Q6 76 10 70 L20 48Z",  // grip
    };
    // All four parts are filled with steel here, the grip included. The grip panel painted next is
    // slightly smaller, which leaves a steel frame around it.
    out += silhouette(gun, steel);
    out += inkedPath("M22 40 L34 40 L32 50 L26 78 Q24 82 18 80 L12 78 L20 50Z", grip, 1.6);
    for (double y = 54; y < 76; y += 6) out += path("M18 " + num(y) + " L28 " + num(y + 1), Style().withStroke(grip.darker(0.3), 1.4));
    out += inkedPath(dRect(36, 30, 22, 18, 6), steel.lighter(0.12), 1.6);
    out += path("M41 30 V48 M47 30 V48 M53 30 V48", Style().withStroke(steel.darker(0.3), 1.4));
    out += path("M30 50 Q34 62 44 56 L44 50", Style().withStroke(palette::ink, 3.4));  // trigger guard
    out += path("M24 30 L18 22", Style().withStroke(palette::ink, 5));                 // hammer
    out += flatPath(dRect(58, 32, 34, 3, 1.5), steel.lighter(0.35));
    out += inkedPath(dRect(90, 26, 4, 5, 1), steel, 1.2);
    out += turned(inkedPath(dRect(60, 64, 22, 9, 2), brass, 1.4) + inkedPath("M82 64 Q94 68.5 82 73Z", hex("#b86a3a"), 1.4), 8, 70, 68);
    return out;
}

std::string oilyRag(const Color& cloth, const Color& oil) {
    std::string out;
    out += shadowOval(50, 86, 46, 6);
    // A square of cloth dropped in a soft heap, two corners hanging out, oil soaked in.
    out += inkedPath("M10 78 Q2 62 16 54 Q14 34 34 32 Q46 18 64 26 Q84 24 86 44 Q98 56 90 72 Q72 88 50 84 Q28 90 10 78Z", cloth, kEdge);
    out += inkedPath("M84 64 L98 82 L76 80Z", cloth.darker(0.12), kFine);
    out += inkedPath("M20 74 L4 90 L30 86Z", cloth.darker(0.12), kFine);
    // Woven stripes following the folds.
    for (int i = 0; i < 4; ++i) {
        // Stripes get shorter towards the bottom as the heap draws in: the first runs from x 20 to
        // 84, the last from 24 to 75. The control point lies above both ends, so they arch
        // upwards.
        const double y = 44 + i * 10;
        out += path("M" + num(18 + i * 2) + " " + num(y + 4) + " Q" + num(50) + " " + num(y - 8) + " " + num(84 - i * 3) + " " + num(y + 2),
                    Style().withStroke(cloth.lighter(0.45), 2.6));
    }
    out += path("M40 32 Q36 56 44 82 M64 28 Q70 52 66 82", Style().withStroke(cloth.lighter(0.45), 2.6));
    out += path("M16 54 Q30 58 38 50 M56 74 Q70 70 84 66", Style().withStroke(cloth.darker(0.3), 2));
    // The stains come after the stripes and are partly transparent, so the weave still shows
    // through the oil.
    out += flatPath("M58 56 Q70 48 80 56 Q84 66 70 70 Q56 70 58 56Z", oil, 0.8);
    out += flatPath(dEllipse(28, 44, 6, 4), oil, 0.7);
    return out;
}

std::string sprayCan(const Color& can, const Color& cap) {
    std::string out;
    out += shadowOval(50, 96, 26, 4);
    out += inkedPath(dRect(38, 4, 24, 18, 4), cap, kEdge);
    out += inkedPath(dRect(46, 0, 8, 6, 1), palette::ink, 1);
    out += inkedPath("M30 26 Q30 20 50 20 Q70 20 70 26 V92 Q70 96 50 96 Q30 96 30 92Z", can, kEdge);
    out += flatPath(dRect(56, 24, 12, 70, 3), can.darker(0.2));
    // The label spans the full width of the can and covers the middle of the shaded strip. The
    // highlight comes last so that it runs across label and metal alike.
    out += inkedPath(dRect(30, 44, 40, 30, 0), hex("#e8e2d0"), 1.6);
    out += flatPath(dCircle(50, 59, 9), can);
    out += flatPath(dRect(34, 26, 5, 64, 2), rgb(255, 255, 255), 0.35);
    return out;
}

std::string numberPlate(const Color& plate, const std::string& number) {
    std::string out;
    out += shadowOval(50, 80, 48, 5);
    // Everything fixed to the plate is joined before turning, so frame, number, bolts and dirt
    // tilt together about (50, 50) while the shadow stays level. A new detail belongs inside this
    // group.
    out += turned(inkedPath(dRect(2, 26, 96, 48, 4), plate, kEdge) + path(dRect(6, 30, 88, 40, 2), Style().withStroke(palette::ink, 1.6)) +
                      text(50, 60, 19, number, Style::filled(palette::ink)) + inkedPath(dCircle(12, 50, 2.5), palette::chrome, 1) +
                      inkedPath(dCircle(88, 50, 2.5), palette::chrome, 1) + flatPath(dEllipse(76, 64, 12, 5), hex("#6b5a44"), 0.5) +
                      path("M2 40 L10 30", Style().withStroke(plate.darker(0.3), 2)),
                  -5);
    return out;
}

std::string ductTape(const Color& tape) {
    std::string out;
    out += shadowOval(50, 92, 36, 5);
    out += inkedPath(dEllipse(50, 56, 40, 38), tape, kEdge);
    // A quarter ring for the light: clockwise along the outer rim from the top to the right, then
    // back anticlockwise along a smaller ellipse. The second arc's sweep flag must stay opposite
    // to the first.
    out += flatPath("M50 18 A40 38 0 0 1 90 56 L74 56 A24 22 0 0 0 50 34Z", tape.lighter(0.2));
    out += inkedPath(dEllipse(50, 56, 20, 19), hex("#c9a468"), kFine);
    out += inkedPath(dEllipse(50, 56, 14, 13), hex("#4a4a52"), 1.6);
    // The loose end hanging down.
    out += inkedPath("M78 76 L90 78 L88 96 L80 92 L74 96Z", tape.darker(0.08), kFine);
    for (int i = 0; i < 3; ++i) out += path("M" + num(20 + i * 4) + " " + num(40 + i * 10) + " a34 34 0 0 0 0 30", Style().withStroke(tape.darker(0.15), 1));
    return out;
}

std::string hubcap(const Color& metal) {
    std::string out;
    out += shadowOval(52, 94, 38, 5);
    out += inkedPath(dCircle(50, 50, 44), metal.darker(0.1), kEdge);
    out += inkedPath(dCircle(50, 50, 36), metal, kFine);
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        // Spokes at 45 degree steps, from radius 14 to 34. For i = 1 the line goes from about
        // (59.9, 59.9) to (74, 74), down to the right because y grows downwards. The outer ends
        // stop 2 short of the inner disc's rim.
        out += path("M" + num(50 + std::cos(a) * 14) + " " + num(50 + std::sin(a) * 14) + " L" + num(50 + std::cos(a) * 34) + " " +
                        num(50 + std::sin(a) * 34),
                    Style().withStroke(metal.darker(0.3), 3));
    }
    // The hub has the radius at which the spokes begin and is painted over them, which hides their
    // inner ends.
    out += inkedPath(dCircle(50, 50, 14), metal.lighter(0.2), kFine);
    out += text(50, 55, 12, "V", Style::filled(hex("#c23b2f")));
    out += path("M20 30 A36 36 0 0 1 44 14", Style().withStroke(rgb(255, 255, 255), 4).withOpacity(0.7));
    return out;
}

}  // namespace art::piece
