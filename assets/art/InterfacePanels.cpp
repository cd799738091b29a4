// The banners over the jail and the failed scan, the dim behind popups, the popups themselves
// and the buttons that sit on them.
//
// The game writes the final score and puts the buttons over these panels, so each panel
// leaves their places free: positions below are in the panel's own pixels, from the design
// positions the game uses (a panel centred at design (cx, cy) of size w x h maps design
// (X, Y) to (w / 2 + X - cx, h / 2 - (Y - cy))).

#include <tuple>
#include <vector>

#include "InterfaceKit.h"
#include "InterfacePictures.h"
#include "Sizes.h"

namespace art::ui {

namespace {

const Color kSuccess = hex("#2f9a4c");
const Color kFailure = hex("#c9302c");
const Color kRestart = hex("#e8892a");

Lettering titleLook() {
    Lettering look;
    look.top = hex("#fff6d5");
    look.bottom = hex("#f5b93a");
    return look;
}

// A row of `count` lit stars, the middle one larger and higher.
std::string starRow(double cx, double cy, double r) {
    std::string defs;
    const std::string gold = linearGradient(defs, 0, 0, 0, 1, {{0, hex("#fff3b0")}, {0.55, palette::gold}, {1, hex("#e0861a")}});
    const Style style = Style::filledWith(gold).withStroke(palette::ink, 4);
    std::string markup = defs;
    markup += star(cx - r * 2.3, cy + r * 0.35, r * 0.8, r * 0.36, style, -12);
    markup += star(cx + r * 2.3, cy + r * 0.35, r * 0.8, r * 0.36, style, 12);
    markup += star(cx, cy, r, r * 0.45, style);
    for (const auto& [x, y, s] : std::vector<std::tuple<double, double, double>>{{cx - r * 1.1, cy - r * 0.1, 0.42}, {cx + r * 1.2, cy + r * 0.05, 0.3}})
        markup += star(x, y, r * s, r * s * 0.36, Style::filled(hex("#ffffff")).withStroke(palette::ink, 1.5));
    return markup;
}

// The "SCORE" caption ending at `captionEnd` on the baseline `baseline`, on a dark field that
// also holds the score the game writes right of it.
std::string scoreRow(double fieldLeft, double fieldRight, double fieldMiddle, double captionEnd, double baseline) {
    const double h = 54;
    return inset(fieldLeft, fieldMiddle - h / 2, fieldRight - fieldLeft, h, h / 2) +
           caption(captionEnd, baseline, 28, "SCORE", palette::gold, palette::ink, "end");
}

// A faint band behind a row of buttons, so that they stand on something.
std::string buttonBand(double x, double y, double w, double h) {
    return rect(x, y, w, h, Style::filled(hex("#0b0c24")).withOpacity(0.45), h / 2) +
           rect(x, y + h - 2, w, 2, Style::filled(hex("#ffffff")).withOpacity(0.08), 1);
}

// A magnifying glass with a cracked lens, for the failed case.
std::string crackedGlass() {
    std::string markup = icon::magnifier();
    Style crack;
    crack.stroke = "#ffffff";
    crack.strokeWidth = 2.5;
    markup += path("M40 40 L28 26 M40 40 L52 30 L58 22 M40 40 L36 56 L30 62 M40 40 L56 46", crack);
    return markup;
}

}  // namespace

std::string banner(bool solved) {
    using namespace sizes;
    const double cx = kBannerW / 2.0;
    std::string markup;
    // Rays behind the ribbon, faded in an ellipse so that they die out before the edges.
    std::string fade;
    const std::string fadePaint = radialGradient(fade, 0.5, 0.5, 0.5, {{0.3, hex("#ffffff")}, {1, hex("#000000")}});
    fade += "<mask id=\"ui-banner-rays\" maskUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"720\" height=\"300\">" +
            rect(0, 0, kBannerW, kBannerH, Style::filledWith(fadePaint)) + "</mask>";
    markup += fade + group(rays(cx, 150, 380, 18, solved ? hex("#ffe28a") : hex("#ff8a7a"), 0.6), "", "mask=\"url(#ui-banner-rays)\"");
    if (solved) {
        // Confetti from a fixed seed.
        Rng dice(31);
        const Color colours[] = {palette::gold, palette::red, hex("#3d8fd6"), palette::green, hex("#b36bd6")};
        for (int i = 0; i < 34; ++i) {
            const double x = dice.range(40, kBannerW - 40);
            const double y = dice.range(14, 286);
            if (x > 110 && x < kBannerW - 110 && y > 88 && y < 224) continue;
            markup += group(rect(-5, -3, 10, 6, Style::outlined(colours[i % 5], 1.5), 1),
                            "translate(" + num(x) + " " + num(y) + ") rotate(" + num(dice.range(0, 180)) + ")");
        }
        markup += starRow(cx, 58, 40);
    } else {
        markup += group(crackedGlass(), "translate(" + num(cx - 50) + " 2) scale(0.98)");
    }
    const std::string words = solved ? "CONGRATULATIONS!" : "CASE FAILED";
    markup += ribbon(cx, 158, 540, 92, solved ? kSuccess : kFailure);
    markup += lettering(cx, 176, fittedSize(words, 60, 500), words, titleLook());
    const std::string line = solved ? "CASE SOLVED" : "WRONG SUSPECT!";
    const double plateW = textWidth(line, 24) + 60;
    markup += pill(cx - plateW / 2, 222, plateW, 46, palette::indigo, 23, 5);
    markup += caption(cx, 253, 24, line, solved ? palette::gold : hex("#ff9a8a"));
    return document(kBannerW, kBannerH, shadowed(markup, 5, 5, 0.4));
}

std::string dim() {
    using namespace sizes;
    std::string defs;
    const std::string shade = radialGradient(defs, 0.5, 0.5, 0.72, {{0, hex("#0a0820"), 0.5}, {0.7, hex("#0a0820"), 0.62}, {1, hex("#050414"), 0.78}});
    return document(kScreenW, kScreenH, defs + rect(0, 0, kScreenW, kScreenH, Style::filledWith(shade)));
}

std::string completedPanel() {
    using namespace sizes;
    // Panel centred at design (512, 384); score written at design (587, 387) = (385, 232) here;
    // buttons at design y 270 = 349 here, x 163, 310, 455.
    const double cx = kCompletedW / 2.0;
    std::string markup = panel(12, 42, kCompletedW - 24, kCompletedH - 52, 30);
    markup += starRow(cx, 148, 34);
    markup += scoreRow(196, 444, 232, 350, 242);
    markup += caption(cx, 291, 20, "The culprit is behind bars!", palette::ivory);
    markup += buttonBand(74, 310, kCompletedW - 148, 84);
    markup += ribbon(cx, 62, 470, 64, kSuccess);
    markup += lettering(cx, 77, fittedSize("CASE COMPLETED", 40, 430), "CASE COMPLETED", titleLook());
    return document(kCompletedW, kCompletedH, markup);
}

std::string gameOverPanel() {
    using namespace sizes;
    // Panel centred at design (512, 360); score written at design (587, 364) = (355, 206) here;
    // buttons at design y 268 = 302 here, x 186 and 375.
    const double cx = kGameOverW / 2.0;
    std::string markup = panel(12, 40, kGameOverW - 24, kGameOverH - 50, 30);
    markup += placed(icon::clock(), 112, 104, 0.56);
    Lettering hurry;
    hurry.top = hex("#ffd9c2");
    hurry.bottom = hex("#ff6b4a");
    markup += lettering(cx + 32, 149, 36, "TIME'S UP!", hurry);
    markup += scoreRow(150, 430, 206, 322, 216);
    markup += buttonBand(86, 263, kGameOverW - 172, 80);
    markup += ribbon(cx, 60, 390, 62, kFailure);
    markup += lettering(cx, 75, 40, "GAME OVER", titleLook());
    return document(kGameOverW, kGameOverH, markup);
}

// An icon (drawn in a 100 x 100 box) on a blue disc of `radius` centred at (cx, cy), with
// a soft dark shadow just below it.
std::string iconDisc(double cx, double cy, double radius, const std::string& iconMarkup) {
    const double scale = radius / 80.0;
    return circle(cx, cy + 3, radius + 2, Style::filled(hex("#0b0c24")).withOpacity(0.5)) +
           circle(cx, cy, radius, Style::outlined(palette::royalBlue, 3.5)) +
           placed(iconMarkup, cx - 50 * scale, cy - 50 * scale, scale);
}

std::string pausePanel() {
    using namespace sizes;
    // The continue button stands at design (512, 268) = (250, 286) here.
    const double cx = kPopupPanelW / 2.0;
    std::string markup = panel(12, 38, kPopupPanelW - 24, kPopupPanelH - 46, 28);
    markup += iconDisc(cx, 147, 40, icon::pause());
    markup += caption(cx, 222, 21, "The clock has stopped.", palette::ivory);
    markup += ribbon(cx, 58, 300, 60, palette::royalBlue);
    markup += lettering(cx, 73, 40, "PAUSED", titleLook());
    return document(kPopupPanelW, kPopupPanelH, markup);
}

std::string leavePanel() {
    using namespace sizes;
    // Yes and No stand at design (418, 268) and (607, 268) = (156, 286) and (345, 286) here.
    const double cx = kPopupPanelW / 2.0;
    std::string markup = panel(12, 38, kPopupPanelW - 24, kPopupPanelH - 46, 28);
    markup += iconDisc(cx, 133, 32, icon::house());
    markup += caption(cx, 198, 20, "Your progress in this case", palette::ivory);
    markup += caption(cx, 224, 20, "will be lost.", palette::ivory);
    markup += ribbon(cx, 58, 380, 60, kFailure);
    markup += lettering(cx, 72, fittedSize("LEAVE THIS CASE?", 36, 350), "LEAVE THIS CASE?", titleLook());
    return document(kPopupPanelW, kPopupPanelH, markup);
}

LabelledSvg panelButton(PanelButton which) {
    using namespace sizes;
    struct Look {
        Color face;
        std::string art;
        std::string word;
        bool iconAfter;  // "CONTINUE" reads on towards its arrow
    };
    Look look;
    switch (which) {
        case PanelButton::Continue: look = {kSuccess, icon::play(), "CONTINUE", true}; break;
        case PanelButton::Home: look = {palette::royalBlue, icon::house(), "HOME", false}; break;
        case PanelButton::Restart: look = {kRestart, icon::restart(), "RESTART", false}; break;
        case PanelButton::Yes: look = {kSuccess, icon::check(), "YES", false}; break;
        case PanelButton::No: look = {kFailure, icon::cross(), "NO", false}; break;
    }
    const double w = kPanelButtonW;
    const double h = kPanelButtonH;
    std::string markup = pillButton(4, 3, w - 8, h - 8, look.face, 24, 6, 4);
    Label label = pillButtonFace(4, 3, w - 8, h - 8, 24, 6, 4);
    Lettering words;
    words.top = hex("#ffffff");
    words.bottom = hex("#fff0c8");
    words.depth = 2;
    words.outlineWidth = 4.5;
    words.anchor = "start";
    // The icon and the word stand centred on the face, the word as large as fits between
    // the rounded ends at the height it takes up.
    const double faceMiddle = label.y + label.h / 2;
    const double iconSize = look.iconAfter ? 16 : 26;
    const double gap = look.iconAfter ? 3 : 4;
    const double largest = 20;
    const double baselineDrop = largest * 0.36;
    const double room = freeWidth(label, faceMiddle + baselineDrop - letteringAscent(largest, words),
                                  faceMiddle + baselineDrop + letteringDescent(largest, words), kLabelMargin);
    const double size = fittedSize(look.word, largest, room - iconSize - gap - words.outlineWidth);
    const double wordWidth = textWidth(look.word, size);
    const double start = w / 2 - (iconSize + gap + wordWidth) / 2;
    const double iconX = look.iconAfter ? start + wordWidth + gap : start;
    const double wordX = look.iconAfter ? start : start + iconSize + gap;
    markup += placed(look.art, iconX, faceMiddle - iconSize / 2, iconSize / 100);
    label.words = lettering(wordX, faceMiddle + size * 0.36, size, look.word, words);
    markup += label.words;
    return {document(kPanelButtonW, kPanelButtonH, shadowed(markup, 2, 2, 0.35)), {label}};
}

}  // namespace art::ui
