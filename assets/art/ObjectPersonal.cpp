// Things people carry, wear or leave behind.

#include <cmath>

#include "ObjectPieces.h"

namespace art::piece {

namespace {
// Each public function draws one object as vector markup, building a string from fragments laid
// back to front on a square of about 100 by 100 units, with y growing downwards. Order is
// therefore depth: a part appended later covers the ones before it, which hides joins and cut
// ends. Thin bars and rings are usually stroked twice along the same path, wide in ink and then
// narrower in colour, so half the width difference shows as an outline on each side. Callers
// choose the main colours, while details such as paper, glints and pills keep fixed ones. No state
// is shared between calls.
const Color kLeafGreen = palette::leaf;

// A watch face: cream dial, twelve ticks, hands at the given time.
std::string dial(double cx, double cy, double r, double hours, double minutes) {
    // The hands are placed from the time itself, so hours may be fractional or above 12: sine and
    // cosine repeat, and 15 points where 3 does. Tick and hand lengths scale with r, but their
    // stroke widths do not, so a much smaller dial would look heavier.
    std::string out = inkedPath(dCircle(cx, cy, r), hex("#f6efdc"), kFine);
    for (int i = 0; i < 12; ++i) {
        // Twelve steps of 30 degrees. Sine drives x and minus cosine drives y, so angle zero
        // points straight up and growing angles run clockwise.
        const double a = i * kPi / 6;
        // Every third tick, at 12, 3, 6 and 9, starts closer to the centre and is thicker. Both
        // kinds end at 0.92 of the radius, so they line up on the outside.
        const double inner = i % 3 == 0 ? 0.72 : 0.82;
        out += line(cx + std::sin(a) * r * inner, cy - std::cos(a) * r * inner, cx + std::sin(a) * r * 0.92,
                    cy - std::cos(a) * r * 0.92, palette::ink, i % 3 == 0 ? 2.2 : 1.2);
    }
    // The hour hand creeps on with the minutes: 10:08 gives (10 + 8/60) * 30 = 304 degrees, while
    // the minute hand stands at 8 * 6 = 48 degrees.
    const double ha = (hours + minutes / 60) * kPi / 6;
    const double ma = minutes * kPi / 30;
    out += line(cx, cy, cx + std::sin(ha) * r * 0.5, cy - std::cos(ha) * r * 0.5, palette::ink, 3);
    out += line(cx, cy, cx + std::sin(ma) * r * 0.75, cy - std::cos(ma) * r * 0.75, palette::ink, 2);
    // The hub goes on last to cover the point where both hands start.
    out += circle(cx, cy, 2.4, Style::filled(palette::ink));
    return out;
}
}  // namespace

// Chain and bow are drawn before the case so that the winder and the case cover their lower parts.
// The case is three discs of radius 37, 32 and 27, the last being the dial, and the steps between
// them read as the metal rim.
std::string pocketWatch(const Color& metal) {
    std::string out;
    out += shadowOval(54, 94, 34, 5);
    // A few links of chain trailing off to the right.
    for (int i = 0; i < 4; ++i) {
        // The square term makes the chain sag more with each link: the centres are (66, 18),
        // (74.5, 20.2), (83, 26.8) and (91.5, 37.8). Ink and metal are both added per link, so
        // each link's outline crosses the one before it and they look threaded.
        const double x = 66 + i * 8.5, y = 18 + i * i * 2.2;
        out += ellipse(x, y, 5, 3.4, Style().withStroke(palette::ink, 4.4));
        out += ellipse(x, y, 5, 3.4, Style().withStroke(metal.lighter(0.1), 2));
    }
    out += circle(50, 14, 8, Style().withStroke(palette::ink, 7.5));
    out += circle(50, 14, 8, Style().withStroke(metal, 3.5));
    out += inkedPath(dRect(44, 17, 12, 9, 2), metal.darker(0.15), kFine);
    out += inkedPath(dCircle(50, 58, 37), metal, kEdge);
    out += inkedPath(dCircle(50, 58, 32), metal.darker(0.18), kFine);
    out += dial(50, 58, 27, 10, 8);
    // The glass is cracked across.
    out += path("M30 44 L42 52 L39 60 L52 66 L50 74 L60 82", Style().withStroke(hex("#ffffff"), 2.6));
    // The same crack again, thinner and in ink, leaves a pale edge of 0.75 on either side, like
    // light caught in broken glass. Both copies of the path must stay identical.
    out += path("M30 44 L42 52 L39 60 L52 66 L50 74 L60 82", Style().withStroke(palette::ink, 1.1));
    out += path("M42 52 L54 48", Style().withStroke(palette::ink, 1));
    out += path("M22 46 A32 32 0 0 1 40 28", Style().withStroke(metal.lighter(0.5), 3));
    return out;
}

// Saucer, handle, cup, rim and tea are stacked in that order. The lipstick has to follow the rim
// and the tea, as it overlaps the rim's left side.
std::string teacup(const Color& china, const Color& pattern, const Color& lipstick) {
    std::string out;
    out += shadowOval(50, 88, 46, 6);
    out += inkedPath(dEllipse(50, 80, 47, 11), china.darker(0.06), kEdge);
    out += inkedPath(dEllipse(50, 78, 30, 6), china.darker(0.14), kFine);
    // The handle, then the cup.
    out += circle(84, 50, 10, Style().withStroke(palette::ink, 9));
    // The handle is a full ring centred near the cup's right side. The cup body, painted next,
    // hides its inner part and leaves only the loop outside.
    out += circle(84, 50, 10, Style().withStroke(china, 4));
    out += inkedPath("M14 34 C14 56 26 78 42 80 L58 80 C74 78 86 56 86 34Z", china, kEdge);
    out += flatPath("M60 36 L84 36 C83 56 74 74 60 79Z", china.darker(0.1));
    out += path("M18 52 C34 58 66 58 82 52", Style().withStroke(pattern, 4));
    // The dots are spread evenly about x = 49, and the outer ones sit lower: x = 28 and 70 give y
    // = 64.52, x = 42 and 56 give 62.84.
    for (double x : {28.0, 42.0, 56.0, 70.0}) out += circle(x, 62 + std::abs(x - 49) * 0.12, 2.6, Style::filled(pattern));
    out += inkedPath(dEllipse(50, 34, 36, 9), china.lighter(0.2), kFine + 0.4);
    // The tea is smaller than the rim ellipse and one unit lower, which leaves a china lip that is
    // wider at the back.
    out += flatPath(dEllipse(50, 35, 31, 6.5), hex("#9a6238"));
    out += flatPath(dEllipse(44, 34, 12, 2), hex("#c08a5a"), 0.7);
    // A print of lipstick on the rim.
    out += path("M20 31 C22 27 27 27 28 30 C30 27 35 28 35 31 C33 35 24 36 20 31Z",
                Style::filled(lipstick).withStroke(lipstick.darker(0.35), 1.2));
    out += path("M22 31 C26 32 30 32 33 31", Style().withStroke(lipstick.darker(0.4), 1));
    return out;
}

// The sole comes first and the felt laps over its top edge by two units. The jagged points at the
// start of the felt path, between x = 5 and x = 10, make the chewed heel.
std::string chewedSlipper(const Color& felt, const Color& sole) {
    std::string out;
    out += shadowOval(50, 84, 48, 5);
    // From the side, toe to the right; the heel is chewed ragged.
    out += inkedPath("M6 70 L96 70 Q99 78 92 82 L12 82 Q4 80 6 70Z", sole, kEdge);
    out += inkedPath("M8 72 L5 64 L10 60 L5 54 L10 50 L9 42 C20 40 40 42 52 44 C70 38 90 46 96 62 L96 72Z", felt, kEdge);
    out += path("M30 70 C34 58 44 50 56 48 M60 70 C62 60 70 52 80 50 M46 70 C50 62 58 56 68 54",
                Style().withStroke(felt.darker(0.2), 2));
    out += path("M56 46 C70 42 86 50 92 60", Style().withStroke(felt.lighter(0.3), 2.4));
    // Six balls of fluff run from x = 12 to 49.5. At radius 5 and a step of 7.5 they overlap into
    // one trim, and the last two, past x = 40, drop one unit to follow the felt.
    for (double x = 12; x <= 50; x += 7.5) out += inkedPath(dCircle(x, 43 + (x > 40 ? 1 : 0), 5), hex("#efe6d6"), 1.6);
    out += inkedPath(dCircle(60, 42, 7), hex("#efe6d6"), kFine);
    // Only the first entry names std::pair. The list's element type is deduced from it and the
    // bare braces convert to that, so the first entry can't be reduced to plain braces.
    for (const auto& [x, y] : {std::pair{10.0, 62.0}, {12.0, 54.0}}) out += circle(x, y, 1.8, Style::filled(palette::ink));
    return out;
}

// The palm, four fingers and thumb are handed over together as one list of overlapping shapes.
// Each finger reaches 8 to 12 units below the palm's top edge at y = 42, so moving one up by more
// than that would detach it.
std::string glove(const Color& leather, const Color& cuff) {
    std::string out;
    out += shadowOval(52, 96, 30, 4);
    // Fingers up, thumb out to the left, a cuff below.
    const std::vector<std::string> parts = {
        dRect(26, 42, 50, 44, 14),
        dRect(27, 14, 12, 40, 6),
        dRect(40, 6, 12, 44, 6),
        dRect(53, 9, 12, 42, 6),
        dRect(65, 20, 11, 34, 5.5),
        "M28 58 C18 54 8 44 6 38 C4 32 12 28 16 33 C20 38 26 44 34 48Z",
    };
    out += silhouette(parts, leather);
    // These seams start at the gaps between the fingers and carry them down into the palm, where
    // the shapes have merged. They need to move along with the finger rectangles.
    out += path("M39 40 V58 M52 38 V58 M64 40 V58", Style().withStroke(leather.darker(0.3), 1.8));
    out += path("M32 70 C44 74 60 74 70 68", Style().withStroke(leather.darker(0.3), 1.8));
    out += path("M31 18 V40 M44 10 V34", Style().withStroke(leather.lighter(0.3), 2.2));
    // The cuff starts at y = 80 and covers the palm's rounded bottom, which ends at y = 86.
    out += inkedPath(dRect(28, 80, 46, 18, 4), cuff, kEdge);
    out += path("M32 85 h38 M32 92 h38", Style().withStroke(cuff.darker(0.25), 1.6));
    return out;
}

// The ring lies between the two things it holds: over the fob, which is drawn earlier, and under
// the key, whose round head covers the ring's right side.
std::string keyOnFob(const Color& metal, const Color& leather) {
    std::string out;
    out += shadowOval(54, 82, 46, 5);
    // A leather fob on the left, a ring, and the key lying to the right.
    out += turned(inkedPath(dRect(4, 28, 34, 46, 10), leather, kEdge) +
                      path(dRect(9, 33, 24, 36, 7), Style().withStroke(leather.lighter(0.35), 1.4).withOpacity(0.9)) +
                      inkedPath(dCircle(21, 36, 3.5), hex("#3a2a22"), 1.2),
                  -8, 21, 50);
    out += circle(40, 46, 9, Style().withStroke(palette::ink, 6.5));
    out += circle(40, 46, 9, Style().withStroke(metal.lighter(0.2), 3));
    // The last path is the bit. It hangs from the shaft's lower edge at y = 56, and its notch, 4
    // wide and 8 deep, leaves a bar 6 units thick joining the two teeth.
    const std::vector<std::string> key = {
        dCircle(58, 50, 15),
        dRect(66, 44, 32, 12, 3),
        "M80 56 h6 v8 h4 v-8 h6 v14 h-16Z",
    };
    out += silhouette(key, metal);
    // The hole in the key's head is a dark disc painted on top, not an opening, so nothing behind
    // the key shows through it.
    out += inkedPath(dCircle(56, 50, 5), hex("#3a2a22"), kFine);
    out += path("M48 42 A12 12 0 0 1 62 38", Style().withStroke(metal.lighter(0.45), 2.6));
    out += path("M70 48 h24", Style().withStroke(metal.darker(0.25), 1.6));
    return out;
}

// The handle is a whole ring centred on the mug's right edge, x = 80, and the body then covers its
// left half. The blue bands come after the side shading, so they keep one tone right across.
std::string coffeeMug(const Color& mug, const Color& coffee) {
    std::string out;
    out += shadowOval(48, 92, 36, 5);
    out += circle(80, 54, 13, Style().withStroke(palette::ink, 11));
    out += circle(80, 54, 13, Style().withStroke(mug, 4.5));
    out += inkedPath("M16 22 L16 82 Q16 92 28 92 L68 92 Q80 92 80 82 L80 22Z", mug, kEdge);
    out += flatPath("M62 24 L78 24 L78 82 Q78 90 68 90 L62 90Z", mug.darker(0.12));
    out += path("M16 40 H80 M16 48 H80", Style().withStroke(hex("#3f6fa0"), 4));
    out += inkedPath(dEllipse(48, 22, 32, 8), mug.lighter(0.15), kFine + 0.4);
    out += flatPath(dEllipse(48, 23, 27, 5.5), coffee);
    // A dried drip down the side.
    out += path("M30 28 Q28 40 31 56", Style().withStroke(coffee.lighter(0.15), 3.5));
    out += flatPath(dRect(22, 30, 5, 50), rgb(255, 255, 255), 0.35);
    return out;
}

// The note is drawn and tilted first, then the leather is laid over it from y = 26 down. Only the
// part above that edge shows, which makes the note look tucked in.
std::string wallet(const Color& leather, const Color& note) {
    std::string out;
    out += shadowOval(50, 84, 46, 5);
    // Open, lying flat: a banknote half out of the left, cards in the right.
    out += turned(inkedPath(dRect(10, 8, 46, 30, 2), note, kEdge) + inkedPath(dEllipse(33, 23, 8, 9), note.darker(0.15), 1.4), -16, 33, 24);
    out += inkedPath(dRect(4, 26, 92, 54, 6), leather, kEdge);
    out += path("M50 26 V80", Style().withStroke(leather.darker(0.35), 2.6));
    // Three cards start at y = 34, 43 and 52. Each is 18 tall but only 9 lower than the last, so
    // it hides the bottom half of the card before it. The first one is gold, the others
    // leather-toned.
    for (int i = 0; i < 3; ++i) out += inkedPath(dRect(58, 34 + i * 9, 32, 18, 2), i == 0 ? hex("#d9b44a") : leather.darker(0.15), 1.6);
    // This pocket front covers the lower end of the third card, which reaches y = 70.
    out += inkedPath(dRect(58, 60, 32, 16, 2), leather.lighter(0.12), 1.6);
    out += path(dRect(8, 30, 84, 46, 4), Style().withStroke(leather.lighter(0.35), 1.2));
    out += flatPath(dRect(8, 60, 38, 16, 2), leather.darker(0.12));
    return out;
}

// The drink's sides lean in from x = 18 to x = 20 to follow the tapering glass. Anyone changing
// the tumbler's outline has to adjust the drink and the thick base, which meet at y = 80.
std::string whiskyGlass(const Color& glass, const Color& drink) {
    std::string out;
    out += shadowOval(50, 94, 36, 5);
    out += inkedPath("M14 10 L86 10 L80 88 Q80 94 72 94 L28 94 Q20 94 20 88Z", glass, kEdge);
    out += flatPath("M18 50 L82 50 L80 80 L20 80Z", drink);
    out += flatPath(dEllipse(50, 50, 32, 5), drink.lighter(0.3));
    // The cube spans y = 40 to 58, across the drink's surface at y = 50, so it floats partly above
    // it. It must come after the surface ellipse, which would otherwise cut across it.
    out += inkedPath(dRect(34, 40, 20, 18, 3), hex("#eaf6f8"), 1.4);  // an ice cube
    out += flatPath("M20 80 L80 80 L80 88 Q80 92 72 92 L28 92 Q20 92 20 88Z", glass.darker(0.12));
    out += inkedPath(dEllipse(50, 10, 36, 6), glass.lighter(0.3), kFine);
    out += flatPath("M22 16 L30 16 L28 76 L24 76Z", rgb(255, 255, 255), 0.5);
    // A dusted fingerprint on the glass.
    out += fingerprintSwirl(62, 30, 13, 16, hex("#3a3440"), 1.8);
    return out;
}

// There is no ground shadow, as the glove hangs. The same goes for the scarf and the binoculars;
// every other object here starts with one.
std::string ovenGlove(const Color& cloth, const Color& trim) {
    std::string out;
    // Hanging by its loop: the mitten, thumb to the left, a quilted check.
    out += path("M56 4 Q66 4 66 14", Style().withStroke(palette::ink, 6));
    out += path("M56 4 Q66 4 66 14", Style().withStroke(trim, 2.6));
    const std::vector<std::string> mitt = {
        "M28 78 L28 36 Q28 12 50 12 Q74 12 74 36 L74 78Z",
        "M30 56 Q14 52 10 40 Q8 28 18 28 Q26 28 30 40Z",
    };
    out += silhouette(mitt, cloth);
    // Quilting lines fall at x = 36, 46, 56 and 66 and at y = 26 to 76 in tens. They are not
    // clipped to the mitten, so their ends are set by hand: the verticals start at 16, near the
    // rounded top, and the rows stop just inside the sides. The thumb stays plain.
    for (double x = 36; x < 74; x += 10) out += path("M" + num(x) + " 16 V78", Style().withStroke(cloth.darker(0.18), 3));
    for (double y = 26; y < 78; y += 10) out += path("M29 " + num(y) + " H73", Style().withStroke(cloth.darker(0.18), 3));
    out += path("M36 18 Q40 14 48 14", Style().withStroke(cloth.lighter(0.4), 2.4));
    // The trim starts at y = 76, over the mitten's bottom edge and the ends of the vertical
    // quilting, both at y = 78.
    out += inkedPath(dRect(24, 76, 54, 18, 5), trim, kEdge);
    out += path("M28 85 H74", Style().withStroke(trim.darker(0.25), 1.6));
    return out;
}

// The glass neck begins at y = 12 and overlaps the cork's last two units, so the cork seems pushed
// in. The label follows the dark side shading, to stay evenly lit, but precedes the pale streak,
// which passes over both glass and paper.
std::string poisonBottle(const Color& glass, const Color& label) {
    std::string out;
    out += shadowOval(50, 96, 28, 4);
    out += inkedPath(dRect(40, 2, 20, 12, 3), hex("#6b4a3a"), kFine);  // the cork
    out += inkedPath("M40 12 H60 V26 Q80 34 80 52 V88 Q80 96 72 96 H28 Q20 96 20 88 V52 Q20 34 40 26Z", glass, kEdge);
    out += flatPath("M62 28 Q78 36 78 52 V88 Q78 94 72 94 H64Z", glass.darker(0.25));
    out += inkedPath(dRect(24, 50, 52, 32, 2), label, kFine);
    // A skull and bones.
    out += inkedPath(dCircle(50, 61, 8), hex("#f6efdc"), 1.6);
    out += flatPath(dCircle(47, 60, 2), palette::ink);
    out += flatPath(dCircle(53, 60, 2), palette::ink);
    // The crossed bones lie wholly below the skull, whose disc ends at y = 69, so neither covers
    // the other.
    out += path("M38 74 L62 80 M62 74 L38 80", Style().withStroke(palette::ink, 2.6));
    out += flatPath(dRect(26, 34, 5, 50, 2), rgb(255, 255, 255), 0.35);
    return out;
}

// The bottle overlaps the cap by two units, and the label is added after the side shading so that
// the shading doesn't darken it.
std::string pillBottle(const Color& bottle, const Color& cap) {
    std::string out;
    out += shadowOval(50, 96, 30, 4);
    out += inkedPath(dRect(22, 6, 56, 18, 4), cap, kEdge);
    // Eight grip ridges, at x = 28 to 70. The bound is exclusive, so there is none at 76, close to
    // the cap's edge at 78.
    for (double x = 28; x < 76; x += 6) out += path("M" + num(x) + " 9 V21", Style().withStroke(cap.darker(0.2), 1.6));
    out += inkedPath(dRect(26, 22, 48, 74, 6), bottle, kEdge);
    out += flatPath(dRect(60, 24, 12, 70, 4), bottle.darker(0.2));
    out += inkedPath(dRect(26, 42, 48, 36, 1), hex("#f6efdc"), kFine);
    out += path("M32 52 H68 M32 60 H60 M32 68 H64", Style().withStroke(hex("#7a7a8a"), 2));
    out += flatPath(dRect(30, 26, 5, 14, 2), rgb(255, 255, 255), 0.4);
    // Two pills spilled beside it.
    out += inkedPath(dRect(78, 84, 16, 8, 4), hex("#f6efdc"), 1.6);
    out += inkedPath(dRect(8, 88, 14, 7, 3.5), hex("#f6efdc"), 1.6);
    return out;
}

// The leaves are drawn over the body's top, and the dial over body and shading alike. The dial is
// a flat ellipse, so its marks are spaced along x and not by angle.
std::string kitchenTimer(const Color& body, const Color& face) {
    std::string out;
    out += shadowOval(50, 92, 38, 5);
    // A tomato of a timer: leaves on top, a dial round its middle.
    out += inkedPath("M50 20 C20 20 8 40 10 58 C12 80 30 92 50 92 C70 92 88 80 90 58 C92 40 80 20 50 20Z", body, kEdge);
    out += flatPath("M70 26 C86 36 92 52 88 66 C84 80 72 88 60 90 C74 78 80 60 70 26Z", body.darker(0.2));
    out += path("M26 40 Q30 32 40 28", Style().withStroke(body.lighter(0.45), 3));
    out += inkedPath("M50 22 L40 10 L50 16 L54 6 L58 16 L68 12 L60 24Z", kLeafGreen, kEdge);
    out += inkedPath(dEllipse(50, 58, 30, 12), face, kFine);
    for (int i = 0; i < 9; ++i) {
        const double x = 26 + i * 6;
        // Nine marks, 6 apart, from x = 26 to 74. The outer ones sit slightly lower, at y = 53.2
        // against 52 in the middle, to hint at the curve. The fifth falls at x = 50, right under
        // the red pointer's tip.
        out += path("M" + num(x) + " " + num(52 + std::abs(x - 50) * 0.05) + " v5", Style().withStroke(palette::ink, 1.4));
    }
    out += flatPath("M48 46 L52 46 L51 52 L49 52Z", hex("#c23b2f"));
    return out;
}

// Everything but the shadow goes into a single string that is turned by 8, so screen, button and
// crack keep their places on the body while the shadow stays level.
std::string mobilePhone(const Color& body, const Color& screen, bool cracked) {
    std::string out;
    out += shadowOval(54, 96, 30, 4);
    out += turned(inkedPath(dRect(22, 4, 56, 92, 9), body, kEdge) + inkedPath(dRect(27, 14, 46, 70, 3), screen, kFine) +
                      flatPath("M30 18 L44 18 L32 40Z", rgb(255, 255, 255), 0.25) + flatPath(dRect(42, 8, 16, 3, 1.5), body.lighter(0.3)) +
                      inkedPath(dCircle(50, 90, 3.5), body.lighter(0.2), 1.2) +
                      (cracked ? path("M56 30 L48 44 L60 52 L44 66 L52 82 M48 44 L34 50 M60 52 L72 58",
                                      Style().withStroke(rgb(255, 255, 255), 1.6))
                               : std::string()),
                  8);
    return out;
}

// The peak goes first and the crown covers its inner end, so the two look joined. The letter's
// off-white is fixed, whatever the cloth colour, so a very pale cloth would hide it.
std::string baseballCap(const Color& cloth, const Color& peak) {
    std::string out;
    out += shadowOval(52, 82, 46, 5);
    // The crown from the side, the peak out to the right.
    out += inkedPath("M52 70 Q78 66 96 74 Q94 82 72 80 Q56 78 48 76Z", peak, kEdge);
    out += inkedPath("M8 72 Q6 30 40 24 Q72 20 80 50 Q82 64 76 72 Q40 80 8 72Z", cloth, kEdge);
    out += path("M40 24 Q44 48 42 76 M20 32 Q28 52 26 76", Style().withStroke(cloth.darker(0.25), 1.8));
    out += inkedPath(dCircle(40, 25, 4), cloth.darker(0.2), 1.4);
    out += flatPath("M16 44 Q22 32 34 30 Q24 40 22 52Z", cloth.lighter(0.3), 0.6);
    out += text(60, 58, 16, "K", Style::filled(hex("#f4efe4")));
    return out;
}

// The strip over the line is drawn first, and both tails start at y = 18, inside it, so no gap
// opens at the fold. The right tail is shorter and a little darker, which sets it behind the left.
std::string scarf(const Color& wool, const Color& stripe) {
    std::string out;
    // Hung over the line: two tails, fringed, striped.
    out += inkedPath("M18 8 Q50 2 82 8 L76 24 Q50 18 24 24Z", wool.darker(0.12), kEdge);
    out += inkedPath("M24 18 L46 18 L48 86 L26 88Z", wool, kEdge);
    out += inkedPath("M54 18 L76 18 L72 80 L52 78Z", wool.darker(0.08), kEdge);
    for (double y : {40.0, 50.0, 66.0}) {
        // Each stripe is repeated on the right tail 6 units higher: 40 on the left goes with 34 on
        // the right. Both rise by one unit to the right, so that they don't look ruled.
        out += path("M25 " + num(y) + " L47 " + num(y - 1), Style().withStroke(stripe, 4));
        out += path("M53 " + num(y - 6) + " L74 " + num(y - 7), Style().withStroke(stripe, 4));
    }
    // Each tail gets five threads. They start at y = 87 and 79, the average heights of the two
    // slanted hems, so they meet the wool along its whole width.
    for (double x = 28; x <= 46; x += 4) out += path("M" + num(x) + " 87 v8", Style().withStroke(wool.darker(0.2), 2));
    for (double x = 54; x <= 70; x += 4) out += path("M" + num(x) + " 79 v8", Style().withStroke(wool.darker(0.2), 2));
    out += inkedPath(dRect(46, 2, 8, 14, 1), palette::woodPale, 1.4);  // the peg
    return out;
}

// The aerial is placed first and runs down to y = 32, behind the body that starts at y = 22. The
// side button and the knob come after the body and overlap its edge by one unit, so they look
// attached.
std::string walkieTalkie(const Color& body, const Color& accent) {
    std::string out;
    out += shadowOval(50, 96, 28, 4);
    out += inkedPath(dRect(58, 2, 10, 30, 4), body.darker(0.2), kFine);  // the aerial
    out += inkedPath(dRect(26, 22, 48, 74, 8), body, kEdge);
    out += inkedPath(dRect(32, 30, 36, 24, 3), accent, kFine);
    // Four grille slots, at y = 36, 41, 46 and 51, all inside the speaker panel, which ends at y =
    // 54.
    for (double y = 36; y < 52; y += 5) out += path("M36 " + num(y) + " H64", Style().withStroke(accent.darker(0.35), 1.6));
    out += inkedPath(dRect(34, 60, 32, 14, 2), hex("#9fc89a"), 1.6);
    for (double x = 36; x < 66; x += 10) out += inkedPath(dRect(x, 78, 7, 6, 1.5), body.lighter(0.25), 1.2);
    out += inkedPath(dRect(20, 40, 7, 22, 2), accent, 1.4);
    out += inkedPath(dCircle(40, 18, 5), body.lighter(0.15), 1.4);
    return out;
}

// The lid stands behind the box front, and the pink padding straddles the front's top edge at y =
// 40. The jewels come later, so they can lie over both the padding and the front.
std::string jewelleryBox(const Color& box, const Color& trim) {
    std::string out;
    out += shadowOval(50, 90, 46, 5);
    // The lid open on necklaces and rings.
    out += inkedPath("M12 40 L20 8 L80 8 L88 40Z", box.darker(0.15), kEdge);
    out += flatPath("M24 14 L76 14 L82 36 L18 36Z", hex("#e8c8c8"));
    out += inkedPath(dRect(8, 40, 84, 48, 4), box, kEdge);
    out += inkedPath(dRect(14, 36, 72, 12, 2), hex("#f0d8d8"), 1.6);
    out += path("M22 40 Q36 56 50 42 Q62 56 78 40", Style().withStroke(hex("#f4efe4"), 3));
    // Ten pearls follow one full sine wave across 56 units of width: they dip to about y = 48 near
    // x = 34, then rise to y = 32 at x = 64.
    for (double x = 22; x <= 78; x += 6) out += circle(x, 40 + 8 * std::sin((x - 22) / 56 * kPi * 2), 2.4, Style::filled(hex("#f4efe4")));
    out += inkedPath(dCircle(62, 36, 5), trim, 1.4);
    out += inkedPath(dCircle(62, 31, 2.5), hex("#6ac0e0"), 1);
    out += path("M8 54 H92", Style().withStroke(trim, 3));
    out += inkedPath(dRect(44, 56, 12, 14, 2), trim, 1.6);
    out += flatPath(dCircle(50, 62, 2), palette::ink);
    return out;
}

// Neck and sack are separate shapes that meet around y = 26. The tie, from y = 22 to 30, covers
// that join, so it has to come after both.
std::string moneyBag(const Color& sack, const Color& tie) {
    std::string out;
    out += shadowOval(50, 94, 40, 5);
    out += inkedPath("M36 26 Q30 12 38 6 Q50 12 62 6 Q70 12 64 26Z", sack.darker(0.05), kEdge);
    out += inkedPath("M38 26 C10 36 6 70 14 84 Q20 94 50 94 Q80 94 86 84 C94 70 90 36 62 26Z", sack, kEdge);
    out += flatPath("M66 30 C86 42 90 66 84 82 Q80 90 66 92 C78 74 78 50 66 30Z", sack.darker(0.18));
    out += inkedPath(dRect(34, 22, 32, 8, 3), tie, 1.8);
    out += text(48, 76, 30, "$", Style::filled(sack.darker(0.45)));
    out += path("M22 50 Q26 40 34 36", Style().withStroke(sack.lighter(0.35), 3));
    return out;
}

// The brim lies under the shell, whose lower edge at y = 66 overlaps it by two units. The raised
// ridge is added after the shading and stays the lightest part.
std::string hardHat(const Color& shell) {
    std::string out;
    out += shadowOval(50, 82, 48, 5);
    out += inkedPath("M4 70 Q4 64 14 64 L86 64 Q96 64 96 70 Q96 76 86 76 L14 76 Q4 76 4 70Z", shell.darker(0.1), kEdge);
    out += inkedPath("M14 66 Q12 22 50 20 Q88 22 86 66Z", shell, kEdge);
    out += flatPath("M62 24 Q86 32 84 66 L70 66 Q72 40 62 24Z", shell.darker(0.15));
    out += inkedPath("M42 22 Q40 40 42 66 L58 66 Q60 40 58 22Z", shell.lighter(0.15), kFine);
    out += path("M22 40 Q26 30 36 26", Style().withStroke(shell.lighter(0.5), 3));
    return out;
}

// Both strap halves run in beneath the case, to x = 34 and x = 66, while the case spans 28 to 72,
// so their inner ends never show. The crown comes after the case and overlaps its edge by two
// units.
std::string wristwatch(const Color& strap, const Color& metal) {
    std::string out;
    out += shadowOval(50, 76, 46, 5);
    // Lying with its strap open either side of the face.
    out += inkedPath("M4 54 Q6 40 30 40 L34 60 Q14 60 10 70 Q4 66 4 54Z", strap, kEdge);
    out += inkedPath("M96 54 Q94 40 70 40 L66 60 Q86 60 90 70 Q96 66 96 54Z", strap, kEdge);
    for (double x : {82.0, 88.0}) out += inkedPath(dCircle(x, 54, 1.8), strap.darker(0.4), 1);
    out += inkedPath(dRect(6, 52, 10, 12, 2), metal, 1.4);
    out += inkedPath(dCircle(50, 50, 22), metal, kEdge);
    out += inkedPath(dRect(70, 46, 7, 8, 2), metal, 1.4);
    // Twenty to four: the hour hand stands at (3 + 40/60) * 30 = 110 degrees and the minute hand
    // at 240.
    out += dial(50, 50, 17, 3, 40);
    out += path("M38 40 A16 16 0 0 1 50 33", Style().withStroke(rgb(255, 255, 255), 2.4).withOpacity(0.8));
    return out;
}

// The arms come first so that the frames cover their upper ends. The right frame and lens mirror
// the left about x = 50, each x becoming 100 - x, so a change to one side needs its mirror on the
// other.
std::string sunglasses(const Color& frame, const Color& lens) {
    std::string out;
    out += shadowOval(50, 78, 46, 5);
    out += path("M8 40 Q2 46 4 60 M92 40 Q98 46 96 60", Style().withStroke(palette::ink, 7));
    out += path("M8 40 Q2 46 4 60 M92 40 Q98 46 96 60", Style().withStroke(frame, 3.5));
    out += inkedPath("M4 32 Q26 28 46 34 Q48 52 40 64 Q26 74 14 66 Q4 56 4 32Z", frame, kEdge);
    out += inkedPath("M96 32 Q74 28 54 34 Q52 52 60 64 Q74 74 86 66 Q96 56 96 32Z", frame, kEdge);
    out += flatPath("M10 37 Q26 34 41 38 Q42 52 36 60 Q26 67 17 62 Q10 54 10 37Z", lens);
    out += flatPath("M90 37 Q74 34 59 38 Q58 52 64 60 Q74 67 83 62 Q90 54 90 37Z", lens);
    out += path("M46 36 Q50 32 54 36", Style().withStroke(palette::ink, 7));
    out += path("M46 36 Q50 32 54 36", Style().withStroke(frame, 3.5));
    // The two glints are not mirrored: the second is the first moved 50 units right, because light
    // from one side strikes both lenses the same way.
    out += flatPath("M16 42 L26 40 L18 54Z", rgb(255, 255, 255), 0.35);
    out += flatPath("M66 42 L76 40 L68 54Z", rgb(255, 255, 255), 0.35);
    return out;
}

// The strap's ends go behind the barrels. Its middle control point lies above the picture at y =
// -6, but a quadratic curve only goes halfway there, so the strap peaks at y = 14.
std::string binoculars(const Color& body, const Color& grip) {
    std::string out;
    // Hanging by the strap from a branch.
    out += path("M22 34 Q50 -6 78 34", Style().withStroke(palette::ink, 5));
    out += path("M22 34 Q50 -6 78 34", Style().withStroke(hex("#6b4a3a"), 2.5));
    // The middle piece overlaps each barrel by 6 units, which keeps the three shapes connected.
    const std::vector<std::string> shell = {dRect(8, 34, 36, 52, 10), dRect(56, 34, 36, 52, 10), dRect(38, 42, 24, 18, 4)};
    out += silhouette(shell, body);
    // 26 and 74 are the centre lines of the two barrels, and the details are measured from them.
    // Moving a barrel means changing its number here too.
    for (double x : {26.0, 74.0}) {
        out += inkedPath(dRect(x - 16, 52, 32, 22, 3), grip, 1.8);
        out += inkedPath(dEllipse(x, 86, 16, 6), hex("#2a3a4a"), kFine);
        out += flatPath(dEllipse(x - 4, 85, 5, 2), rgb(255, 255, 255), 0.5);
        out += inkedPath(dRect(x - 10, 30, 20, 8, 2), body.darker(0.2), 1.6);
    }
    out += inkedPath(dCircle(50, 48, 5), body.lighter(0.3), 1.4);
    return out;
}

// The case comes after the lid and the small block beside it, and covers the block's last two
// units. Four vent holes follow the chimney, at x = 34, 39, 44 and 49.
std::string lighter(const Color& metal) {
    std::string out;
    out += shadowOval(50, 94, 30, 4);
    // The lid flipped open, the wheel and chimney showing.
    out += inkedPath("M26 14 L56 14 L56 34 L26 34Z", metal.darker(0.1), kEdge);
    out += inkedPath(dRect(58, 26, 24, 18, 3), metal.darker(0.15), kEdge);
    out += inkedPath("M30 34 L54 34 L54 16 Q42 20 30 16Z", hex("#b8bec4"), 1.6);
    for (double x = 34; x < 54; x += 5) out += flatPath(dCircle(x, 25, 1.6), hex("#5a5a6a"));
    out += inkedPath(dCircle(64, 20, 6), hex("#5a5a6a"), 1.6);
    out += inkedPath(dRect(22, 42, 60, 54, 6), metal, kEdge);
    out += flatPath(dRect(62, 44, 16, 50, 4), metal.darker(0.2));
    out += flatPath(dRect(28, 46, 8, 46, 3), rgb(255, 255, 255), 0.45);
    out += path("M22 50 H82", Style().withStroke(metal.darker(0.3), 1.6));
    out += inkedPath(dEllipse(50, 72, 9, 9), metal.lighter(0.15), 1.4);
    return out;
}

// Brim, crown and band are stacked in that order. The band's lower edge repeats the crown's bottom
// curve exactly, so the two have to be changed together or the crown will show beneath it.
std::string strawHat(const Color& straw, const Color& band) {
    std::string out;
    out += shadowOval(50, 78, 48, 6);
    out += inkedPath(dEllipse(50, 64, 48, 16), straw, kEdge);
    out += path("M12 64 Q50 84 88 64", Style().withStroke(straw.darker(0.2), 2));
    out += inkedPath("M24 62 Q22 26 50 24 Q78 26 76 62 Q50 70 24 62Z", straw.lighter(0.05), kEdge);
    out += inkedPath("M24 56 Q50 64 76 56 L76 62 Q50 70 24 62Z", band, 1.8);
    // Six strands of weave, at x = 30 to 70, bow slightly to the right. They are drawn after the
    // band but stop at y = 54, two units above its top corners.
    for (double x = 30; x < 74; x += 8) out += path("M" + num(x) + " 30 Q" + num(x + 2) + " 44 " + num(x) + " 54", Style().withStroke(straw.darker(0.18), 1.4));
    out += path("M8 60 Q50 48 92 60", Style().withStroke(straw.lighter(0.3), 1.6));
    out += inkedPath(dEllipse(70, 60, 5, 7), band.lighter(0.4), 1.4);
    return out;
}

std::string carKeyFob(const Color& body, const Color& metal) {
    std::string out;
    out += shadowOval(50, 96, 30, 4);
    // A ring with the ignition key and the fob with its buttons.
    out += circle(50, 14, 10, Style().withStroke(palette::ink, 6.5));
    out += circle(50, 14, 10, Style().withStroke(metal, 3));
    // The blade path uses relative steps: 8 wide, 40 down from y = 40, then two slants to a tip at
    // (34, 86). It starts inside the round head, which reaches y = 44.
    const std::vector<std::string> key = {dCircle(34, 34, 10), "M30 40 h8 v40 l-4 6 l-4 -6Z"};
    out += silhouette(key, metal);
    // Each m-5 8 steps back to the blade's middle and 8 down, so the three cuts fall at y = 48, 56
    // and 64.
    out += path("M34 48 h5 m-5 8 h5 m-5 8 h5", Style().withStroke(metal.darker(0.35), 2));
    out += inkedPath(dCircle(34, 34, 3), body, 1.2);
    out += inkedPath(dRect(50, 26, 34, 62, 14), body, kEdge);
    out += inkedPath(dCircle(67, 46, 7), body.lighter(0.2), 1.6);
    out += inkedPath(dCircle(67, 66, 7), body.lighter(0.2), 1.6);
    out += flatPath("M63 48 L67 42 L71 48Z", hex("#e8e2d0"));
    out += flatPath(dRect(63, 64, 8, 4, 1), hex("#e8e2d0"));
    out += flatPath(dCircle(67, 80, 2), hex("#c23b2f"));
    return out;
}

// The sides pinch in at y = 42 and bulge at y = 58, and the two crease lines sit at those heights.
// All of it is turned together by -14, lids and label included, while the shadow stays flat.
std::string sodaCan(const Color& can, const Color& band) {
    std::string out;
    out += shadowOval(52, 94, 28, 4);
    // Crushed in the middle.
    out += turned(inkedPath("M28 14 L72 14 L68 42 L76 58 L72 88 L28 88 L24 58 L32 42Z", can, kEdge) +
                      inkedPath(dEllipse(50, 14, 22, 6), palette::chrome, kFine) + flatPath(dEllipse(56, 13, 6, 2.5), palette::ink) +
                      flatPath("M26 52 L74 50 L73 66 L25 68Z", band) + path("M32 42 L68 42 M24 58 L76 58", Style().withStroke(can.darker(0.3), 1.8)) +
                      inkedPath(dEllipse(50, 88, 22, 5), palette::chrome, kFine) + flatPath("M32 20 L38 20 L36 40 L30 40Z", rgb(255, 255, 255), 0.35),
                  -14);
    return out;
}

// The posts go in front of the plates but behind the glass. The level of the sand is fixed, not
// worked out from a time.
std::string hourglass(const Color& wood, const Color& sand) {
    std::string out;
    out += shadowOval(50, 96, 30, 4);
    out += inkedPath(dRect(18, 4, 64, 10, 3), wood, kEdge);
    out += inkedPath(dRect(18, 86, 64, 10, 3), wood, kEdge);
    for (double x : {24.0, 76.0}) out += inkedPath(dRect(x - 3, 12, 6, 76, 2), wood.darker(0.1), 1.6);
    out += inkedPath("M30 14 H70 Q70 40 54 50 Q70 60 70 86 H30 Q30 60 46 50 Q30 40 30 14Z", hex("#d9ecf0"), kEdge);
    out += flatPath("M38 30 H62 Q60 42 50 48 Q40 42 38 30Z", sand);
    // The falling stream runs to y = 80, into the lower heap. The heap is painted next and hides
    // the stream from y = 68 down.
    out += flatPath("M49 50 H51 V80 H49Z", sand);
    out += flatPath("M32 84 Q36 70 50 68 Q64 70 68 84Z", sand);
    out += flatPath("M34 18 H40 Q38 36 46 46 L42 46 Q34 36 34 18Z", rgb(255, 255, 255), 0.5);
    return out;
}

// The pot comes after the feather and covers its lower end, which makes the quill look dipped. The
// label's letters and the blot reuse the ink colour.
std::string inkwellQuill(const Color& ink, const Color& feather) {
    std::string out;
    out += shadowOval(48, 94, 42, 4);
    // The feather first, rising out of the pot to the upper right.
    out += inkedPath("M40 60 Q46 26 90 2 Q90 34 62 52 Q54 58 46 62Z", feather, kEdge);
    out += path("M44 62 Q60 32 88 6", Style().withStroke(feather.darker(0.3), 1.6));
    // Six barbs, at t = 0.2 to 0.8, follow a straight line close to the curved spine. They shorten
    // and droop towards the tip: the first goes 6.2 across and 2.4 down, the last 3.8 and 3.6. The
    // bound of 0.9 lies well clear of the next value, 0.92, so rounding can't change the count.
    for (double t = 0.2; t < 0.9; t += 0.12) {
        const double x = 44 + 42 * t, y = 62 - 56 * t;
        out += path("M" + num(x) + " " + num(y) + " l" + num(7 - t * 4) + " " + num(2 + t * 2), Style().withStroke(feather.darker(0.2), 1.2));
    }
    out += inkedPath("M10 66 Q10 54 24 54 H68 Q82 54 82 66 V84 Q82 96 68 96 H24 Q10 96 10 84Z", ink, kEdge);
    out += inkedPath(dRect(30, 44, 32, 14, 3), ink.darker(0.2), kFine);
    out += flatPath(dEllipse(46, 46, 12, 3), palette::ink);
    out += flatPath(dRect(16, 62, 7, 26, 3), rgb(255, 255, 255), 0.3);
    out += inkedPath(dRect(20, 70, 52, 14, 2), hex("#e8dcc0"), 1.4);
    out += text(46, 81, 9, "INK", Style::filled(ink));
    out += flatPath("M80 88 Q92 84 98 92 Q90 98 80 94Z", ink, 0.8);  // a blot
    return out;
}

// Each half is a shell with a smaller lining inside it. The cloth comes after the lower lining so
// that it rests on it, and the ink line at y = 50 then marks the hinge between the halves.
std::string spectaclesCase(const Color& shell, const Color& lining) {
    std::string out;
    out += shadowOval(50, 80, 48, 5);
    // Open like a clam, a lens cloth folded inside.
    out += inkedPath("M6 48 Q6 22 30 20 L70 20 Q94 22 94 48Z", shell.darker(0.12), kEdge);
    out += flatPath("M14 46 Q14 28 32 26 L68 26 Q86 28 86 46Z", lining);
    out += inkedPath("M6 50 H94 Q94 78 70 80 L30 80 Q6 78 6 50Z", shell, kEdge);
    out += flatPath("M14 52 H86 Q84 70 68 72 L32 72 Q16 70 14 52Z", lining.darker(0.1));
    out += inkedPath("M26 52 L58 52 L50 64 L32 64Z", hex("#e8e2d0"), 1.4);
    out += path("M6 50 H94", Style().withStroke(palette::ink, kFine));
    out += inkedPath(dRect(46, 76, 8, 6, 1), palette::brass, 1.2);
    out += path("M16 74 Q30 78 50 78", Style().withStroke(shell.lighter(0.3), 2));
    return out;
}

std::string brooch(const Color& metal, const Color& gem) {
    std::string out;
    out += shadowOval(50, 92, 36, 4);
    // A round brooch: a beaded rim, petals, a cut stone in the middle.
    out += inkedPath(dCircle(50, 50, 40), metal, kEdge);
    for (int i = 0; i < 16; ++i) {
        // Sixteen beads, one each 22.5 degrees, on a circle of radius 34. They reach out to 38,
        // inside the rim at 40, and sit about 13 apart with a width of 8, so they stay separate.
        const double a = i * kPi / 8;
        out += inkedPath(dCircle(50 + std::cos(a) * 34, 50 + std::sin(a) * 34, 4), metal.lighter(0.2), 1.2);
    }
    for (int i = 0; i < 6; ++i) {
        // Six petals 60 degrees apart. On a radius of 17 their centres are also 17 apart, so
        // petals 14 wide leave a gap of 3. They reach out to 24, short of the beads, which begin
        // at 30.
        const double a = i * kPi / 3;
        out += inkedPath(dEllipse(50 + std::cos(a) * 17, 50 + std::sin(a) * 17, 7, 7), metal.darker(0.1), 1.4);
        out += flatPath(dCircle(50 + std::cos(a) * 17, 50 + std::sin(a) * 17, 3), hex("#f4efe4"));
    }
    // The stone hides the inner parts of the petals. Its light and dark facets share the point
    // (50, 50), and the rest keeps the plain gem colour.
    out += inkedPath("M50 36 L62 46 L58 62 L42 62 L38 46Z", gem, kFine);
    out += flatPath("M50 36 L62 46 L50 50Z", gem.lighter(0.35));
    out += flatPath("M42 62 L50 50 L58 62Z", gem.darker(0.25));
    return out;
}

// The left well is built inwards: the wall at radius 21, fluid at 17, lens at 12, then the glint.
// The right cap has the same radius as the left well, so the two sides balance.
std::string contactLensCase(const Color& body, const Color& lens) {
    std::string out;
    out += shadowOval(50, 84, 48, 5);
    // The case, seen from above: a bar joining two round wells. The left well stands open,
    // a lens floating in it; the right is still capped, marked R.
    out += inkedPath(dRect(4, 36, 92, 34, 14), body, kEdge);
    out += flatPath(dRect(8, 40, 84, 8, 4), body.lighter(0.3), 0.7);
    out += inkedPath(dCircle(27, 53, 21), body.lighter(0.55), kFine);
    out += flatPath(dCircle(27, 53, 17), hex("#d9ecf0"));
    out += inkedPath(dCircle(27, 53, 12), lens, 1.6);
    out += flatPath(dEllipse(23, 49, 5, 3), rgb(255, 255, 255), 0.9);
    out += path("M18 58 Q27 65 36 58", Style().withStroke(lens.darker(0.3), 1.4));
    out += inkedPath(dCircle(73, 53, 21), body.darker(0.1), kFine);
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        // Twelve short grooves run from radius 18 out to 21, exactly the cap's edge, and give it a
        // milled grip. The letter fits in the clear middle.
        out += path("M" + num(73 + std::cos(a) * 18) + " " + num(53 + std::sin(a) * 18) + " L" + num(73 + std::cos(a) * 21) + " " +
                        num(53 + std::sin(a) * 21),
                    Style().withStroke(body.darker(0.35), 1.2));
    }
    out += text(73, 61, 22, "R", Style::filled(hex("#f4f8f8")));
    // The L stands above the well, as the lens takes up the space where the other side has its
    // letter.
    out += text(27, 30, 12, "L", Style::filled(body.darker(0.45)));
    return out;
}

// Cap, collar and bottle each overlap the piece before by two units. The see-through liquid goes
// over the side shading, and the label follows so that neither tints it.
std::string perfumeBottle(const Color& glass, const Color& cap) {
    std::string out;
    out += shadowOval(50, 96, 34, 4);
    out += inkedPath(dRect(40, 4, 20, 16, 3), cap, kEdge);
    out += inkedPath(dRect(44, 18, 12, 10, 1), cap.darker(0.2), 1.6);
    out += inkedPath("M16 40 Q16 26 30 26 H70 Q84 26 84 40 V84 Q84 96 70 96 H30 Q16 96 16 84Z", glass, kEdge);
    out += flatPath("M62 30 Q80 30 80 44 V84 Q80 92 70 92 H62Z", glass.darker(0.15));
    out += flatPath("M24 56 Q50 48 76 56 V86 Q50 90 24 86Z", glass.darker(0.1), 0.8);
    out += inkedPath(dRect(32, 44, 36, 22, 2), hex("#f4efe4"), 1.4);
    out += text(50, 59, 9, "No 9", Style::filled(cap.darker(0.3)));
    out += flatPath(dRect(22, 32, 6, 50, 3), rgb(255, 255, 255), 0.45);
    // A bulb and tube, for spraying.
    out += path("M60 12 Q80 8 84 18", Style().withStroke(palette::ink, 3));
    // The bulb is added after the tube and covers its end at (84, 18).
    out += inkedPath(dEllipse(88, 24, 8, 10), hex("#d85a8a"), 1.6);
    return out;
}

std::string pearlNecklace(const Color& pearl, const Color& clasp) {
    std::string out;
    out += shadowOval(50, 86, 46, 5);
    // A double loop of pearls with its clasp, lying in a heap.
    auto loop = [&](double cx, double cy, double rx, double ry, double size, int count) {
        std::string s;
        for (int i = 0; i < count; ++i) {
            const double a = i * 2 * kPi / count;
            const double x = cx + std::cos(a) * rx, y = cy + std::sin(a) * ry;
            s += circle(x, y, size, Style::outlined(pearl, 1.4));
            // The glint scales with the pearl: for size 6.4 it sits 2.24 up and to the left, with
            // a radius of 1.92.
            s += circle(x - size * 0.35, y - size * 0.35, size * 0.3, Style::filled(rgb(255, 255, 255)).withOpacity(0.9));
        }
        return s;
    };
    // Pearls 12.8 wide sit only about 7.5 apart here, so each partly covers the one before it and
    // no string shows. Cutting the count or the size by much would open gaps. The smaller loop
    // lies on top, and the clasp goes over both.
    out += loop(46, 50, 36, 26, 6.4, 26);
    out += loop(54, 54, 24, 16, 6, 18);
    out += inkedPath(dRect(80, 70, 14, 10, 2), clasp, 1.4);
    out += inkedPath(dCircle(80, 75, 4), clasp.lighter(0.2), 1.2);
    return out;
}

// The heel post is painted before the upper, which covers its top. The dark shape inside the upper
// is the foot opening, and it needs to come after the leather.
std::string highHeel(const Color& leather, const Color& sole) {
    std::string out;
    out += shadowOval(50, 88, 46, 5);
    // Lying on its side, the pointed toe to the left, the heel standing to the right.
    out += inkedPath("M80 26 L94 28 L92 88 L84 88 L84 48Z", sole, kFine);
    out += inkedPath("M4 74 Q2 56 22 50 Q46 44 62 26 Q70 18 84 20 Q92 24 90 36 Q86 54 76 66 Q62 86 24 86 Q4 86 4 74Z", leather, kEdge);
    out += inkedPath("M24 52 Q46 48 62 32 Q72 28 78 36 Q72 50 60 58 Q42 66 26 64Z", leather.darker(0.4), 1.6);
    out += path("M8 80 Q44 86 72 68", Style().withStroke(leather.lighter(0.35), 2.4));
    out += path("M4 76 Q30 92 70 78", Style().withStroke(sole, 3));
    out += inkedPath(dCircle(22, 60, 4.5), hex("#e8d08a"), 1.2);
    return out;
}

// The dish is three nested ellipses: rim, hollow and ash. The cigar is added after them so that it
// lies across the rim.
std::string ashtrayCigar(const Color& dish, const Color& cigar) {
    std::string out;
    out += shadowOval(50, 82, 48, 5);
    out += inkedPath(dEllipse(50, 62, 44, 16), dish, kEdge);
    out += inkedPath(dEllipse(50, 58, 34, 10), dish.darker(0.2), kFine);
    out += flatPath(dEllipse(50, 60, 26, 6), hex("#9a948a"));
    for (const auto& [x, y] : {std::pair{40.0, 60.0}, {52.0, 62.0}, {60.0, 58.0}}) out += flatPath(dCircle(x, y, 3), hex("#7a746a"));
    // The cigar resting in a notch, smoke curling up.
    out += turned(inkedPath(dRect(26, 36, 64, 14, 7), cigar, kEdge) + inkedPath(dRect(36, 36, 10, 14, 1), hex("#c9302c"), 1.4) +
                      flatPath(dRect(78, 37, 11, 12, 5), hex("#8a847a")) + path("M54 40 H74", Style().withStroke(cigar.lighter(0.3), 1.6)),
                  -10, 58, 43);
    // The smoke is outside the turned group, so it is placed against the cigar already tilted. A
    // new angle there means moving its starting point by hand.
    out += path("M92 30 Q84 20 92 12 Q98 6 92 0", Style().withStroke(hex("#c8c8d0"), 2.4).withOpacity(0.8));
    out += path("M12 56 Q30 48 50 46", Style().withStroke(dish.lighter(0.4), 2));
    return out;
}

// The holes are dark discs, not openings. The thread cross joins their centres corner to corner
// and must follow them, while the loose ends leave from the lower right hole.
std::string coatButton(const Color& button, const Color& thread) {
    std::string out;
    out += shadowOval(52, 90, 38, 5);
    // A big coat button torn off, a tuft of thread still through its holes.
    out += inkedPath(dCircle(50, 48, 40), button, kEdge);
    out += inkedPath(dCircle(50, 48, 30), button.darker(0.18), kFine);
    // This open arc is filled first, which closes it with a straight chord and gives a pale
    // sliver. The next line strokes the same arc without the chord.
    out += flatPath("M22 36 A32 32 0 0 1 44 16", button.lighter(0.3));
    out += path("M22 36 A32 32 0 0 1 44 16", Style().withStroke(button.lighter(0.4), 3));
    for (const auto& [x, y] : {std::pair{40.0, 38.0}, {60.0, 38.0}, {40.0, 58.0}, {60.0, 58.0}}) out += inkedPath(dCircle(x, y, 5), palette::ink, 1.4);
    out += path("M40 38 L60 58 M60 38 L40 58", Style().withStroke(thread, 3));
    out += path("M60 58 Q72 74 66 90 M62 58 Q80 68 84 84", Style().withStroke(thread, 2.4));
    return out;
}

// All parts of the handset are joined and then turned by -10 as one. Only the shadow is left
// level.
std::string audioGuide(const Color& body, const Color& screen) {
    std::string out;
    out += shadowOval(50, 96, 28, 4);
    out += turned(inkedPath(dRect(28, 4, 44, 92, 14), body, kEdge) + inkedPath(dRect(34, 14, 32, 22, 3), screen, 1.6) +
                      text(50, 30, 11, "12", Style::filled(body.darker(0.2))) + flatPath(dRect(40, 8, 20, 3, 1.5), body.lighter(0.3)) +
                      [&] {
                          std::string keys;
                          for (int r = 0; r < 4; ++r)
                              for (int c = 0; c < 3; ++c) keys += inkedPath(dCircle(38 + c * 12, 46 + r * 11, 4), body.lighter(0.25), 1.2);
                          return keys;
                      }() +
                      path("M38 92 Q30 98 22 96", Style().withStroke(palette::ink, 3)),
                  -10);
    return out;
}

// Every tone comes from the one gem colour: lightest on the table, darker at the left, darkest at
// the right. The middle facet is left as the base colour, and the lines come later to cover the
// joins between the fills.
std::string gemstone(const Color& gem) {
    std::string out;
    out += shadowOval(50, 84, 40, 5);
    // A cut stone: the table on top, facets running down to the point.
    out += inkedPath("M8 40 L26 18 L74 18 L92 40 L50 90Z", gem, kEdge);
    out += flatPath("M26 18 L74 18 L64 40 L36 40Z", gem.lighter(0.3));
    out += flatPath("M8 40 L36 40 L50 90Z", gem.darker(0.15));
    out += flatPath("M64 40 L92 40 L50 90Z", gem.darker(0.3));
    out += path("M8 40 H92 M26 18 L36 40 L50 18 L64 40 L74 18 M36 40 L50 90 L64 40", Style().withStroke(gem.darker(0.45), 1.4));
    out += flatPath("M30 24 L42 24 L36 34Z", rgb(255, 255, 255), 0.7);
    return out;
}

std::string goldCoin(const Color& gold) {
    std::string out;
    out += shadowOval(50, 92, 38, 5);
    out += inkedPath(dCircle(50, 50, 42), gold.darker(0.1), kEdge);
    out += inkedPath(dCircle(50, 50, 35), gold, kFine);
    // Thirty-six marks, one each 10 degrees, run from radius 38 to 41. That keeps them within the
    // raised rim, between the inner face at 35 and the edge at 42.
    for (int i = 0; i < 36; ++i) {
        const double a = i * kPi / 18;
        out += path("M" + num(50 + std::cos(a) * 38) + " " + num(50 + std::sin(a) * 38) + " L" + num(50 + std::cos(a) * 41) + " " + num(50 + std::sin(a) * 41),
                    Style().withStroke(gold.darker(0.35), 1.2));
    }
    // A head in profile, wreathed.
    out += flatPath("M40 70 Q36 56 42 46 Q44 34 54 32 Q64 32 64 42 L68 48 L64 50 Q66 56 62 58 L60 68 Z", gold.darker(0.25));
    out += path("M44 38 Q50 30 60 32", Style().withStroke(hex("#6b8f3a"), 2.5));
    out += path("M24 36 A30 30 0 0 1 40 20", Style().withStroke(rgb(255, 255, 255), 3).withOpacity(0.6));
    return out;
}

// The facets and cracks reuse corners of the outline, such as (52, 36), (94, 60) and (62, 88).
// Moving one of these points means changing it in each path that names it.
std::string glassShard(const Color& glass) {
    std::string out;
    out += shadowOval(50, 84, 44, 5);
    out += inkedPath("M6 72 L30 14 L52 36 L70 8 L94 60 L62 88 L30 80Z", glass, kEdge);
    out += flatPath("M30 14 L52 36 L42 66 L20 58Z", glass.lighter(0.4), 0.9);
    out += flatPath("M70 8 L94 60 L74 56Z", glass.darker(0.12));
    out += path("M52 36 L62 88 M42 66 L94 60", Style().withStroke(glass.darker(0.25), 1.4));
    out += path("M26 30 L34 22 M76 24 L82 36", Style().withStroke(rgb(255, 255, 255), 2.6).withOpacity(0.9));
    return out;
}

// The handle goes in first and the head covers its left end. The hairs come after the bristles, so
// they look caught on top of them.
std::string hairbrush(const Color& wood, const Color& hair) {
    std::string out;
    out += shadowOval(50, 82, 48, 5);
    // Lying on its back: the handle to the right, bristles up, long hairs caught in them.
    out += inkedPath("M52 38 Q76 36 97 42 Q101 50 97 58 Q76 64 52 62Z", wood, kEdge);
    out += inkedPath(dEllipse(32, 50, 31, 26), wood, kEdge);
    out += inkedPath(dEllipse(32, 50, 25, 20), hex("#3a2a30"), 1.6);
    for (int r = -3; r <= 3; ++r)
        for (int c = -4; c <= 4; ++c) {
            // Odd rows are shifted by half a column, 2.8, to stagger the bristles. In C++ r % 2 is
            // -1 for negative odd rows, so those shift left and the lower ones right. As the shift
            // is exactly half the 5.6 step, the columns still line up.
            const double x = 32 + c * 5.6 + (r % 2) * 2.8, y = 50 + r * 5.4;
            // Skips bristles outside an ellipse with half-axes 22 and about 17.3, which keeps them
            // inside the dark pad of 25 by 20. The middle row loses both ends, as 4 * 5.6 = 22.4
            // is past 22, and keeps seven; the top and bottom rows keep two.
            if ((x - 32) * (x - 32) / 484.0 + (y - 50) * (y - 50) / 300.0 > 1) continue;
            out += circle(x, y, 1.7, Style::filled(hex("#e8e2d0")));
        }
    // Held in one string because it is stroked twice: ink at 3.4, then the hair colour at 1.8,
    // leaves 0.8 of outline on each side, so fair hairs still show against pale bristles.
    const std::string strands = "M6 40 Q24 26 46 40 Q58 48 72 40 Q84 34 92 40 M10 60 Q28 46 46 58 Q64 70 80 62 M18 32 Q40 44 30 70 Q26 80 36 88";
    out += path(strands, Style().withStroke(palette::ink, 3.4));
    out += path(strands, Style().withStroke(hair, 1.8));
    out += path("M62 42 Q80 40 94 44", Style().withStroke(wood.lighter(0.35), 2));
    return out;
}

}  // namespace art::piece
