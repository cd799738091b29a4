// The emblems of the nine kinds of evidence: each is drawn on a paper seal, so that it reads
// on whatever panel shows it.

#include <cmath>
#include <vector>

#include "InterfaceEmblems.h"
#include "InterfaceKit.h"
#include "InterfacePictures.h"
#include "Svg.h"
#include "game/content/AssetNames.h"
#include "game/content/CaseContent.h"

namespace art {

namespace {

using namespace ui;

// Draws the emblems as SVG text in a 100 x 100 box and ties each kind of evidence to its picture
// name and title. evidenceKindArt lays one drawing over a fresh seal, and evidenceKindOf goes the
// other way, from a case's match picture back to the kind. Drawings that need gradients or a clip
// collect them in a defs string and return it ahead of the shapes that refer to it. Later markup
// paints over earlier markup, so the order of the pieces matters throughout. The name and title
// tables are indexed by the enum's value and must keep its order.
std::string seal() {
    std::string defs;
    const std::string paper = radialGradient(defs, 0.4, 0.35, 0.75, {{0, hex("#fffdf6")}, {0.7, palette::paper}, {1, hex("#e2d2aa")}});
    // The shadow is the same disc set 2 units lower. With its 3 wide outline the paper reaches
    // from 2.5 to 97.5, which leaves little room to enlarge it inside the box.
    return defs + circle(50, 52, 46, Style::filled(palette::ink).withOpacity(0.35)) +
           circle(50, 50, 46, Style::filledWith(paper).withStroke(palette::ink, 3)) +
           circle(50, 50, 40.5, Style().withStroke(hex("#d6c398"), 1.5));
}

std::string pawprint() {
    const Color pad = hex("#5b3c2a");
    const Style padStyle = Style::outlined(pad, 2.5);
    std::string markup = path("M50 47 C61 47 71 57 73 66 C75 75 68 81 60 80 C55 79 53 77 50 77 C47 77 45 79 40 80 C32 81 25 75 27 66 C29 57 39 47 50 47 Z",
                              padStyle);
    // The outer and inner pairs mirror each other about x = 50, like the pad. A negative turn is
    // anticlockwise on screen, so the left toes lean left and the right toes lean right.
    const struct {
        double x, y, rx, ry, turn;
    } toes[] = {{29, 46, 7.5, 9.5, -25}, {42, 31, 8, 10.5, -8}, {58, 31, 8, 10.5, 8}, {71, 46, 7.5, 9.5, 25}};
    // Each toe is drawn round the origin, then turned and only then moved, because SVG applies the
    // transform nearest the shape first. The highlight is in the same group and so tilts with its
    // toe.
    for (const auto& toe : toes) {
        markup += group(ellipse(0, 0, toe.rx, toe.ry, padStyle) +
                            ellipse(-2, -3.5, toe.rx * 0.35, toe.ry * 0.3, Style::filled(hex("#ffffff")).withOpacity(0.3)),
                        "translate(" + num(toe.x) + " " + num(toe.y) + ") rotate(" + num(toe.turn) + ")");
    }
    markup += ellipse(42, 58, 6, 3.5, Style::filled(hex("#ffffff")).withOpacity(0.25));
    return markup;
}

std::string fingerprint() {
    const Color ridge = hex("#2f3d7a");
    std::string markup;
    // One dash pattern for each of the eight ridges below, so the two counts must change together.
    // The empty first entry leaves the innermost ridge unbroken.
    const char* const dashes[] = {"", "30 5", "44 6", "22 4 50 5", "60 7", "35 5 18 4", "70 6", "48 5"};
    for (int k = 0; k < 8; ++k) {
        const double rx = 5 + 4.1 * k;
        const double ry = 7 + 4.8 * k;
        const double cx = 50;
        const double cy = 53;
        // A point on the ridge's ellipse, with 0 degrees to the right and, as y runs down, 90
        // degrees at the bottom.
        const auto at = [&](double degrees) {
            const double a = degrees * kPi / 180;
            return num(cx + rx * std::cos(a)) + " " + num(cy + ry * std::sin(a));
        };
        // Half the gap at the bottom, in degrees. The innermost ridge runs from 118 degrees, about
        // (47.7, 59.2), over the top to 62 degrees, about (52.3, 59.2); the outermost leaves 49
        // degrees on either side.
        const double open = 28 + k * 3;  // the ridges open towards the fingertip's lower edge
        Style s = Style().withStroke(ridge, 3.2);
        // The offset grows by 7 with each ridge, which helps keep the breaks from lining up.
        if (dashes[k][0] != '\0') s.extra = std::string("stroke-dasharray=\"") + dashes[k] + "\" stroke-dashoffset=\"" + num(k * 7) + "\"";
        // The large-arc and sweep flags take the long way round over the top. That holds while the
        // gap, twice open, stays under 180 degrees; here it runs from 56 to 98.
        markup += path("M" + at(90 + open) + " A" + num(rx) + " " + num(ry) + " 0 1 1 " + at(90 - open), s);
    }
    // Two shallow arches fill the opening that the ridges leave at the bottom.
    markup += path("M22 82 Q50 72 78 82", Style().withStroke(ridge, 3.2)) + path("M30 89 Q50 82 70 89", Style().withStroke(ridge, 3.2));
    return markup;
}

std::string handwriting() {
    const Color blueInk = hex("#2a4aa0");
    std::string page = rect(-27, -33, 54, 66, Style::outlined(hex("#ffffff"), 2.5), 2);
    page += line(-27, -21, 27, -21, hex("#e58b8b"), 1.2);
    for (int i = 0; i < 4; ++i) {
        const double y = -12 + i * 11;
        const double end = i == 3 ? 4 : 20;
        // Each t mirrors the control point before it, so the humps alternate up and down. Six of
        // them, 6 units wide, carry the pen from x = -20 to 16.
        page += path("M-20 " + num(y) + " q3 -7 6 0 t6 0 t6 0 t6 0 t6 0 t6 0 L" + num(end) + " " + num(y), Style().withStroke(blueInk, 2.2));
    }
    std::string pen = rect(-5, -30, 10, 48, Style::outlined(hex("#2b2f6b"), 2.5), 4) +
                      rect(-5, -30, 10, 10, Style::outlined(palette::gold, 2), 3) + line(3, -27, 3, -6, palette::gold, 2) +
                      path("M-5 17 L5 17 L0 33 Z", Style::outlined(palette::gold, 2)) + line(0, 22, 0, 31, palette::ink, 1.5);
    // Page and pen are each drawn round their own origin and placed here, the pen last so that it
    // lies on the paper. Its tip at (0, 33) lands near (50.5, 72), close to the page's fourth line
    // of writing.
    return group(page, "translate(45 50) rotate(-9)") + group(pen, "translate(68 44) rotate(32)");
}

std::string companyDetails() {
    std::string back = rect(-26, -34, 52, 68, Style::outlined(hex("#fbf7ee"), 2.5), 2);
    back += rect(-20, -28, 14, 10, Style::filled(palette::royalBlue), 2);
    for (int i = 0; i < 5; ++i) back += line(-20, -10 + i * 8, i == 4 ? 4 : 20, -10 + i * 8, hex("#9aa2b8"), 2);
    std::string card = rect(-33, -20, 66, 40, Style::outlined(hex("#ffffff"), 2.5), 3);
    card += circle(-20, -6, 8, Style::outlined(palette::red, 2)) + path("M-24 -6 L-20 -10 L-16 -6 L-20 -2 Z", Style::filled(hex("#ffffff")));
    card += rect(-8, -11, 34, 5, Style::filled(palette::ink), 2) + line(-8, 0, 20, 0, hex("#8d95aa"), 2.2) +
            line(-8, 7, 14, 7, hex("#8d95aa"), 2.2);
    // The gold strip has square corners and covers the inner half of the card's outline, so the
    // outline is drawn again. Its outer 1.25 units just hide the strip's corners, which stick out
    // about 1.24 past the card's rounding of 3.
    card += rect(-33, 13, 66, 7, Style::filled(palette::gold), 0) + rect(-33, -20, 66, 40, Style().withStroke(palette::ink, 2.5), 3);
    return group(back, "translate(40 44) rotate(-10)") + group(card, "translate(55 60) rotate(7)");
}

std::string gunAndBullet() {
    const Color steel = hex("#7d889e");
    std::string defs;
    const std::string metal = linearGradient(defs, 0, 0, 0, 1, {{0, hex("#c9d0dc")}, {0.5, steel}, {1, hex("#4d5568")}});
    // Brass and copper shade from left to right, which makes the upright cartridge look round,
    // while the gun's metal shades from top to bottom.
    const std::string brass = linearGradient(defs, 0, 0, 1, 0, {{0, hex("#a8690f")}, {0.4, hex("#ffe08a")}, {1, palette::amber}});
    const std::string copper = linearGradient(defs, 0, 0, 1, 0, {{0, hex("#8a3f1c")}, {0.4, hex("#f0a070")}, {1, hex("#a0502a")}});
    std::string gun;
    // The grip and barrel come before the frame, which hides the grip's top and the barrel's inner
    // end.
    gun += path("M64 44 L78 44 Q82 44 83 48 L90 72 Q91 78 85 79 L75 80 Q70 80 69 75 Z", Style::outlined(hex("#7a4422"), 3));
    gun += line(74, 52, 80, 72, hex("#9c5c33"), 2.5);
    gun += path("M56 50 Q56 62 64 62 L66 58 Q60 58 61 50 Z", Style::outlined(steel.darker(0.2), 2.5));
    gun += rect(10, 30, 46, 11, Style::filledWith(metal).withStroke(palette::ink, 3), 2);
    gun += rect(12, 26, 5, 5, Style::outlined(steel, 2), 1);
    gun += path("M48 26 L80 26 Q84 26 84 31 L84 47 L46 47 L46 28 Z", Style::filledWith(metal).withStroke(palette::ink, 3));
    gun += rect(49, 30, 22, 15, Style::outlined(hex("#a8b1c2"), 2.5), 4) + line(55, 32, 55, 43, palette::ink, 1.8) +
           line(61, 32, 61, 43, palette::ink, 1.8) + line(67, 32, 67, 43, palette::ink, 1.8);
    gun += path("M80 26 L88 18 L91 21 L84 29 Z", Style::outlined(steel.darker(0.1), 2.5));
    // Case and slug share the edges x = -7 and 7 and meet at y = -2, so a change of calibre has to
    // alter both.
    std::string bullet = rect(-7, -2, 14, 24, Style::filledWith(brass).withStroke(palette::ink, 2.5), 1.5) +
                         path("M-7 -2 L-7 -8 Q-7 -22 0 -27 Q7 -22 7 -8 L7 -2 Z", Style::filledWith(copper).withStroke(palette::ink, 2.5)) +
                         line(-7, 17, 7, 17, palette::ink, 1.8);
    return defs + group(gun, "translate(8 12) scale(0.86)") + group(bullet, "translate(31 70) rotate(-28) scale(0.9)");
}

std::string shoePrint() {
    const Color sole = hex("#3b3553");
    const std::string forefoot = "M50 8 C67 8 73 25 71 40 C69 52 62 56 60 63 L39 63 C37 55 29 50 29 37 C29 21 35 8 50 8 Z";
    const std::string heel = "M38 70 L62 70 C64 82 60 93 50 93 C40 93 36 82 38 70 Z";
    // The id is visible to the whole SVG document, so no other shape in a picture showing this
    // emblem may use it. The clip is measured in the user space of the group that refers to it, so
    // it turns with the sole although it is defined outside the rotation.
    std::string defs = "<clipPath id=\"ui-emblem-shoe-clip\"><path d=\"" + forefoot + " " + heel + "\"/></clipPath>";
    std::string tread;
    // Zigzag lugs across the sole, as a rubber tread leaves them.
    for (int i = 0; i < 11; ++i) {
        const double y = 13 + i * 8;
        std::string zigzag = "M18 " + num(y);
        // Eight steps of 8 units run from x = 18 to 82, wider than the sole, and odd points rise
        // by 3.5. The clip trims the ends and whatever falls in the gap between forefoot and heel.
        for (int k = 1; k <= 8; ++k) zigzag += " L" + num(18 + k * 8) + " " + num(y + (k % 2 ? -3.5 : 0));
        tread += path(zigzag, Style().withStroke(palette::paper, 2.6));
    }
    // The tread paints over the inner half of the soles' outlines, so both are stroked again on
    // top.
    std::string markup = path(forefoot, Style::outlined(sole, 2.5)) + path(heel, Style::outlined(sole, 2.5)) +
                         group(tread, "", "clip-path=\"url(#ui-emblem-shoe-clip)\"") + path(forefoot, Style().withStroke(palette::ink, 2.5)) +
                         path(heel, Style().withStroke(palette::ink, 2.5));
    return defs + group(markup, "rotate(18 50 50)");
}

std::string contactLens() {
    std::string defs;
    const std::string lens = radialGradient(defs, 0.4, 0.35, 0.7, {{0, hex("#f2fbff")}, {0.55, hex("#9fd4f5")}, {1, hex("#3f8fcf")}});
    std::string markup = ellipse(52, 56, 33, 27, Style::filled(hex("#2d5f93")).withOpacity(0.35));
    markup += ellipse(50, 52, 33, 27, Style::filledWith(lens).withStroke(hex("#245a8f"), 3));
    markup += ellipse(50, 52, 24, 19, Style().withStroke(hex("#5fa9e0"), 2));
    // Runs along the same edge as the 3 wide blue outline, leaving half a unit of blue on each
    // side of the ink.
    markup += ellipse(50, 52, 33, 27, Style().withStroke(palette::ink, 2));
    Style glint = Style().withStroke(hex("#ffffff"), 4.5);
    markup += path("M27 44 Q33 31 48 28", glint);
    markup += circle(66, 64, 3, Style::filled(hex("#ffffff")).withOpacity(0.9));
    markup += star(79, 24, 8, 3, Style::filled(hex("#ffffff")).withStroke(hex("#8fc6ec"), 1.2));
    return defs + markup;
}

std::string coatButton() {
    std::string defs;
    const std::string horn = radialGradient(defs, 0.38, 0.32, 0.75, {{0, hex("#d08a4a")}, {0.6, hex("#9a5a28")}, {1, hex("#5e3415")}});
    std::string markup = circle(52, 54, 33, Style::filled(palette::ink).withOpacity(0.3));
    markup += circle(50, 50, 33, Style::filledWith(horn).withStroke(palette::ink, 3));
    // The dark ring covers radii 22.5 to 25.5 and the light one 25.7 to 27.3; side by side they
    // read as a groove with a lit lip.
    markup += circle(50, 50, 24, Style().withStroke(hex("#5a3214"), 3)) + circle(50, 50, 26.5, Style().withStroke(hex("#c98a55"), 1.6));
    for (const auto& [hx, hy] : std::vector<std::pair<double, double>>{{43, 43}, {57, 43}, {43, 57}, {57, 57}})
        markup += circle(hx, hy, 3.6, Style::filled(hex("#2a160a")));
    // The thread crosses over the holes, two stitches in an X.
    markup += line(43, 43, 57, 57, palette::paper, 3) + line(57, 43, 43, 57, palette::paper, 3);
    markup += path("M28 40 Q33 27 46 24", Style().withStroke(hex("#ffffff"), 3.5).withOpacity(0.55));
    return defs + markup;
}

std::string hairAndDna() {
    std::string markup;
    // The helix: two strands crossing, with the base pairs between them.
    const Color rungs[] = {palette::red, hex("#3d8fd6"), palette::green, palette::gold};
    const double cx = 60;
    const double amplitude = 15;
    std::string strandA = "M";
    std::string strandB = "M";
    // Both strands follow a sine about cx with opposite signs, making one and a half turns in 76
    // units. They therefore cross at y = 12, about 37.3, about 62.7 and 88.
    for (int i = 0; i <= 32; ++i) {
        const double y = 12 + i * 2.4;
        const double phase = i * 2.4 / 76 * 2 * kPi * 1.5;
        strandA += (i ? " L" : "") + num(cx + amplitude * std::sin(phase)) + " " + num(y);
        strandB += (i ? " L" : "") + num(cx - amplitude * std::sin(phase)) + " " + num(y);
    }
    for (int i = 1; i < 12; ++i) {
        const double y = 12 + i * 6.4;
        // The same phase as the strands', written in terms of y; if the two formulas differ, the
        // rungs no longer end on the strands.
        const double phase = (y - 12) / 76 * 2 * kPi * 1.5;
        const double a = cx + amplitude * std::sin(phase);
        const double b = cx - amplitude * std::sin(phase);
        // Near a crossing the rung would be a stub. At i = 4, y is 37.6 and the strands are about
        // 1 unit apart, so it is skipped, as is i = 8.
        if (std::fabs(a - b) < 4) continue;
        markup += line(a, y, b, y, palette::ink, 5.5) + line(a, y, b, y, rungs[i % 4], 3);
    }
    const auto strand = [](const std::string& d, const Color& colour) {
        return path(d, Style().withStroke(palette::ink, 8)) + path(d, Style().withStroke(colour, 4));
    };
    // The strands follow the rungs to cover their ends, and the second strand passes over the
    // first at each crossing.
    markup += strand(strandA, hex("#6e7de0")) + strand(strandB, hex("#b36bd6"));
    // A loose hair curling beside it.
    const std::string hair = "M20 88 C10 70 34 62 24 46 C16 33 34 24 30 10";
    markup += path(hair, Style().withStroke(palette::ink, 6.5)) + path(hair, Style().withStroke(hex("#8a5a2b"), 3));
    return markup;
}

}  // namespace

std::string ui::matchImage(EvidenceKind kind) {
    using namespace sleuth::asset;
    // In EvidenceKind's order, as the enum value is the index; a kind added to the enum needs its
    // name at the same place here.
    static const char* const images[] = {kMatchPawprint,  kMatchFingerprint, kMatchHandwriting,
                                         kMatchCompanyDetails, kMatchGunBullet,   kMatchShoePrint,
                                         kMatchContactLens, kMatchButton,      kMatchHairDna};
    return images[static_cast<int>(kind)];
}

// Compares the case's match picture with each kind's name and returns the first that agrees. A
// name that fits none gives HairDna, so a mistyped name shows that emblem instead of failing.
EvidenceKind evidenceKindOf(int caseNumber) {
    const std::string& image = sleuth::caseContent(caseNumber).matchEvidenceImage;
    for (EvidenceKind kind : ui::kEvidenceKinds)
        if (ui::matchImage(kind) == image) return kind;
    return EvidenceKind::HairDna;
}

// The seal comes first so that the drawing lies on it. There is no default case, which lets a
// compiler warn about a kind without a drawing; a value outside the enum gets the bare seal.
std::string evidenceKindArt(EvidenceKind kind) {
    switch (kind) {
        case EvidenceKind::Pawprint: return seal() + pawprint();
        case EvidenceKind::Fingerprint: return seal() + fingerprint();
        case EvidenceKind::Handwriting: return seal() + handwriting();
        case EvidenceKind::CompanyDetails: return seal() + companyDetails();
        case EvidenceKind::GunBullet: return seal() + gunAndBullet();
        case EvidenceKind::ShoePrint: return seal() + shoePrint();
        case EvidenceKind::ContactLens: return seal() + contactLens();
        case EvidenceKind::Button: return seal() + coatButton();
        case EvidenceKind::HairDna: return seal() + hairAndDna();
    }
    return seal();
}

std::string evidenceKindTitle(EvidenceKind kind) {
    // Also in EvidenceKind's order. These are plain words, not markup: the ampersand has to be
    // escaped before the title goes into SVG.
    static const char* const titles[] = {"PAWPRINT", "FINGERPRINT", "HANDWRITING", "COMPANY DETAILS", "GUN & BULLET",
                                         "SHOE PRINT", "CONTACT LENS", "BUTTON", "HAIR & DNA"};
    return titles[static_cast<int>(kind)];
}

}  // namespace art
