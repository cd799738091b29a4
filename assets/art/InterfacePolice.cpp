// The police officer who comes to take the criminal away: a friendly figure standing full
// length, cap with its badge, a moustache and a wave.

#include <string>

#include "InterfaceKit.h"
#include "InterfacePictures.h"
#include "Sizes.h"

namespace art::ui {

namespace {

// One figure is composed from shapes at fixed coordinates, painted from back to front, so the
// order of the statements decides what hides what. police() fills two strings as it goes: body
// takes the shapes and defs the gradients they refer to, including those that badge() adds. Badges
// and hands are drawn around (0, 0) and then moved into place. Nothing is laid out by calculation,
// so a part that moves has to take the parts touching it along.
const Color kSkin = hex("#f0c39c");
const Color kUniform = hex("#24306e");
const Color kTrousers = hex("#1b2252");
const Color kHair = hex("#6b4327");

// Only makes a stroke style and draws nothing; the function that draws a line is called as
// ::art::line in this file to keep the two apart.
Style line(const Color& colour, double width) {
    Style s;
    s.stroke = colour.hex();
    s.strokeWidth = width;
    return s;
}

// A shield-shaped badge centred at (cx, cy), `size` pixels tall.
std::string badge(double cx, double cy, double size, std::string& defs) {
    // The gradient goes into the caller's defs, not into the returned markup, so the badge has its
    // gold only if that string reaches the document too.
    const std::string gold = linearGradient(defs, 0, 0, 1, 1, {{0, hex("#fff0a8")}, {0.5, palette::gold}, {1, palette::amber}});
    // The shield is drawn 100 tall, from -50 to 50, and its outlines shrink with it: at size 30
    // the scale is 0.3 and the 7 wide outline becomes 2.1.
    const double s = size / 100;
    std::string shield = path("M0 -50 L40 -34 Q40 20 0 50 Q-40 20 -40 -34 Z", Style::filledWith(gold).withStroke(palette::ink, 7));
    shield += star(0, -2, 22, 9, Style::filled(hex("#fff7d0")).withStroke(hex("#9c6512"), 4));
    return group(shield, "translate(" + num(cx) + " " + num(cy) + ") scale(" + num(s) + ")");
}

// Drawn with the fingers pointing up and turned about the palm before it is moved. A turn of 172
// lets the hand hang down, while 12 tips it slightly to the right for the wave.
std::string hand(double cx, double cy, double turn) {
    std::string mitt = path("M-14 6 Q-17 -10 -10 -16 L-9 -26 Q-8 -31 -4 -30 L-3 -18 L-1 -31 Q0 -35 4 -34 L5 -18 L8 -29 Q10 -33 13 -30 "
                            "L12 -14 Q20 -14 18 -6 Q16 4 12 10 Q0 18 -14 6 Z",
                            Style::outlined(kSkin, 3));
    return group(mitt, "translate(" + num(cx) + " " + num(cy) + ") rotate(" + num(turn) + ")");
}

}  // namespace

// The figure's axis is x = 150, so the two sides of a mirrored pair add up to 300, as the ears at
// 96 and 204 do. Change both when reshaping one.
std::string police() {
    using namespace sizes;
    std::string defs;
    const std::string uniform = linearGradient(defs, 0, 0, 1, 0, {{0, kUniform.lighter(0.12)}, {0.6, kUniform}, {1, kUniform.darker(0.3)}});
    const std::string trousers = linearGradient(defs, 0, 0, 1, 0, {{0, kTrousers.lighter(0.1)}, {1, kTrousers.darker(0.3)}});
    // The bright spot sits left of and above the middle, in keeping with the cloth, which darkens
    // towards the right.
    const std::string face = radialGradient(defs, 0.42, 0.4, 0.7, {{0, kSkin.lighter(0.12)}, {0.75, kSkin}, {1, kSkin.darker(0.12)}});
    const std::string capTop = linearGradient(defs, 0, 0, 0, 1, {{0, hex("#34408a")}, {1, hex("#1a2250")}});
    const std::string shoe = linearGradient(defs, 0, 0, 0, 1, {{0, hex("#3a3a48")}, {1, hex("#101016")}});
    std::string body;

    // Centred on y 526, where the soles end, and painted first so that the shoes stand on it.
    body += ellipse(150, 526, 96, 10, Style::filled(hex("#000000")).withOpacity(0.35));

    // Legs and shoes.
    body += path("M98 330 L146 330 L144 506 L102 506 Z", Style::filledWith(trousers).withStroke(palette::ink, 3.5));
    // The trousers start at 330, ten pixels above the shirt's hem at 340, so that no gap opens
    // between them; the shirt and belt cover the overlap.
    body += path("M154 330 L202 330 L198 506 L156 506 Z", Style::filledWith(trousers).withStroke(palette::ink, 3.5));
    body += ::art::line(104, 346, 104, 500, hex("#4a5aa8"), 3) + ::art::line(196, 346, 194, 500, hex("#4a5aa8"), 3);
    // The shoes begin at 500 and cover the trouser ends, which reach 506.
    body += path("M98 500 L146 500 Q150 522 140 526 L88 526 Q78 524 82 512 Q88 502 98 500 Z", Style::filledWith(shoe).withStroke(palette::ink, 3.5));
    body += path("M154 500 L202 500 Q212 502 218 512 Q222 524 212 526 L160 526 Q150 522 154 500 Z", Style::filledWith(shoe).withStroke(palette::ink, 3.5));
    body += ellipse(104, 510, 10, 3, Style::filled(hex("#ffffff")).withOpacity(0.35)) +
            ellipse(196, 510, 10, 3, Style::filled(hex("#ffffff")).withOpacity(0.35));

    // The arm at his side, behind the body.
    body += path("M88 196 Q62 214 60 260 L58 318 L84 320 L88 262 Q92 236 102 222 Z", Style::filledWith(uniform).withStroke(palette::ink, 3.5));
    body += rect(54, 306, 34, 14, Style::outlined(kUniform.darker(0.25), 3), 4);
    body += hand(70, 334, 172);

    // The shirt, with its pockets, epaulettes and the badge.
    body += path("M92 186 Q150 170 208 186 Q230 196 232 226 L222 340 L78 340 L68 226 Q70 196 92 186 Z",
                 Style::filledWith(uniform).withStroke(palette::ink, 3.5));
    // Shades the right half of the shirt and repeats that half of its outline, so the two paths
    // must change together. It starts at 178 because the shirt's top curve, with ends at 186 and
    // control point at 170, passes the middle there: 46.5 + 85 + 46.5.
    body += path("M150 178 L208 186 Q230 196 232 226 L222 340 L150 340 Z", Style::filled(hex("#000000")).withOpacity(0.12));
    body += polygon({{128, 178}, {172, 178}, {150, 214}}, Style::outlined(hex("#cfe0f5"), 3));
    body += path("M144 192 L156 192 L160 262 L150 274 L140 262 Z", Style::outlined(hex("#141a3d"), 3));
    body += polygon({{150, 180}, {124, 174}, {130, 200}}, Style::outlined(hex("#e6eefa"), 3)) +
            polygon({{150, 180}, {176, 174}, {170, 200}}, Style::outlined(hex("#e6eefa"), 3));
    body += rect(84, 186, 36, 12, Style::outlined(hex("#1a2250"), 3), 4) + rect(180, 186, 36, 12, Style::outlined(hex("#1a2250"), 3), 4);
    body += circle(114, 192, 3, Style::filled(palette::gold)) + circle(186, 192, 3, Style::filled(palette::gold));
    body += rect(98, 228, 36, 34, Style::filled(hex("#000000")).withOpacity(0.08).withStroke(hex("#121840"), 2.5), 4) +
            path("M98 228 L134 228 L134 240 L116 244 L98 240 Z", Style::outlined(kUniform.lighter(0.08), 2.5));
    body += rect(166, 228, 36, 34, Style::filled(hex("#000000")).withOpacity(0.08).withStroke(hex("#121840"), 2.5), 4) +
            path("M166 228 L202 228 L202 240 L184 244 L166 240 Z", Style::outlined(kUniform.lighter(0.08), 2.5));
    // Thirty pixels around y 212 span 197 to 227, which just fills the space between the epaulette
    // and the pocket.
    body += badge(116, 212, 30, defs);
    body += rect(174, 210, 22, 8, Style::outlined(hex("#dfe4ee"), 2), 2);

    // The belt, its buckle and a radio.
    body += rect(76, 318, 148, 22, Style::outlined(hex("#14141c"), 3.5), 4);
    // The inner square has the belt's own colour, which makes the buckle look like an open frame.
    // Both squares are centred on (150, 329), the middle of the belt.
    body += rect(136, 315, 28, 28, Style::outlined(palette::gold, 3), 4) + rect(143, 322, 14, 14, Style::filled(hex("#14141c")), 2);
    body += rect(186, 304, 24, 40, Style::outlined(hex("#2c2c38"), 3), 4) + ::art::line(204, 304, 204, 288, palette::ink, 3) +
            circle(198, 316, 3, Style::filled(palette::red));

    // The waving arm, raised beside the head.
    body += path("M206 192 Q238 196 252 232 L262 262 L238 274 L228 244 Q220 226 208 222 Z", Style::filledWith(uniform).withStroke(palette::ink, 3.5));
    // The forearm follows the upper arm and overlaps it at the elbow; the cuff and then the hand
    // cover its upper end. Unlike the other arm, this one is painted after the shirt and so lies
    // in front of it.
    body += path("M240 270 Q262 262 262 244 L272 178 L246 172 L238 236 Z", Style::filledWith(uniform).withStroke(palette::ink, 3.5));
    body += rect(242, 168, 34, 14, Style::outlined(kUniform.darker(0.25), 3), 4);
    body += hand(260, 158, 12);
    body += path("M282 126 q8 10 6 22 M290 116 q12 14 8 32", line(hex("#ffffff"), 3).withOpacity(0.8));

    // Neck, ears and face.
    body += rect(134, 160, 32, 24, Style::outlined(kSkin.darker(0.12), 3), 6);
    // The ears come before the face, whose edge at x 95 hides the inner part of the left ear, from
    // there to 109; the right ear mirrors this.
    body += circle(96, 120, 13, Style::outlined(kSkin, 3)) + circle(204, 120, 13, Style::outlined(kSkin, 3));
    body += circle(96, 120, 6, Style::filled(kSkin.darker(0.15))) + circle(204, 120, 6, Style::filled(kSkin.darker(0.15)));
    body += ellipse(150, 118, 55, 58, Style::filledWith(face).withStroke(palette::ink, 3.5));
    body += path("M98 92 Q100 74 112 70 L114 100 Q104 98 98 92 Z", Style::outlined(kHair, 2.5)) +
            path("M202 92 Q200 74 188 70 L186 100 Q196 98 202 92 Z", Style::outlined(kHair, 2.5));
    body += circle(118, 136, 10, Style::filled(hex("#ef8a8a")).withOpacity(0.35)) + circle(182, 136, 10, Style::filled(hex("#ef8a8a")).withOpacity(0.35));
    // Eyes, brows, nose.
    body += ellipse(130, 112, 6, 8, Style::filled(palette::ink)) + ellipse(170, 112, 6, 8, Style::filled(palette::ink));
    // Both glints are shifted two pixels to the right instead of being mirrored, so that the eyes
    // catch the same light.
    body += circle(132, 109, 2.2, Style::filled(hex("#ffffff"))) + circle(172, 109, 2.2, Style::filled(hex("#ffffff")));
    body += path("M118 96 Q130 88 142 95", line(kHair, 5)) + path("M158 95 Q170 88 182 96", line(kHair, 5));
    body += path("M150 116 Q140 134 148 136 Q156 138 158 132", Style::filled(kSkin.darker(0.1)).withStroke(palette::ink, 3));
    // The moustache over a broad smile.
    body += path("M126 152 Q140 164 150 156 Q160 164 174 152", Style::filled(hex("#8a2f2f")).withStroke(palette::ink, 3));
    // Painted after the smile, so it covers the corners of the mouth at x 126 and 174.
    body += path("M150 140 Q138 136 128 142 Q118 150 110 146 Q116 158 132 152 Q144 148 150 146 Q156 148 168 152 Q184 158 190 146 Q182 150 172 142 Q162 136 150 140 Z",
                 Style::outlined(kHair, 2.5));

    // The peaked cap and its badge.
    body += path("M80 66 Q80 24 150 16 Q220 24 220 66 Z", Style::filledWith(capTop).withStroke(palette::ink, 3.5));
    body += path("M104 30 Q150 18 196 30", line(hex("#ffffff"), 3).withOpacity(0.25));
    // The band hides the lower edge of the crown at y 66.
    body += rect(86, 58, 128, 20, Style::outlined(hex("#101638"), 3), 3);
    body += ::art::line(90, 64, 210, 64, palette::gold, 2.5);
    // The peak overlaps the forehead and part of the brows: its lower edge starts at 84 and sags
    // to 96 in the middle, halfway to the control point at 108.
    body += path("M88 76 Q150 98 212 76 L214 84 Q150 108 86 84 Z", Style::outlined(hex("#0d0d14"), 3));
    body += path("M104 84 Q150 98 196 84", line(hex("#ffffff"), 2).withOpacity(0.35));
    body += badge(150, 44, 30, defs);
    // Joined only here, because the cap's badge above still adds a gradient to defs.
    return document(kPoliceW, kPoliceH, defs + body);
}

}  // namespace art::ui
