// A case's strip along the bottom: the evidence tray with its four slots, the hint, time and
// score plates the game writes its numbers over, the settings column and the new-evidence
// badge.

#include <cmath>
#include <vector>

#include "InterfaceKit.h"
#include "InterfacePictures.h"
#include "Sizes.h"

namespace art::ui {

namespace {

// Where the four thumbnails sit in the tray, in its own pixels: x of their centres and the y
// of their middle (the game puts them at design y 31, the tray spans y 0..123).
constexpr double kSlotX[4] = {192.6, 369.2, 544.1, 722.8};
constexpr double kSlotMiddle = 123 - 31;

// A plate of the strip: brass rim, night-blue face, a caption with its icon along the top,
// and a dark field centred at (fieldX, fieldY) for the number the game writes there.
std::string plate(int width, int height, const std::string& word, const std::string& iconArt, double fieldX,
                  double fieldY, double fieldW, double fieldH) {
    std::string defs;
    const std::string rim = linearGradient(defs, 0, 0, 0, 1, {{0, hex("#ffe39a")}, {0.5, palette::gold}, {1, palette::amber}});
    const std::string face = verticalGradient(defs, hex("#3a4196"), hex("#1d2052"));
    std::string markup = defs;
    markup += rect(2, 4, width - 4, height - 6, Style::filled(palette::ink), 13);
    markup += rect(2, 2, width - 4, height - 6, Style::filledWith(rim).withStroke(palette::ink, 2.5), 13);
    markup += rect(6, 6, width - 12, height - 14, Style::filledWith(face).withStroke(palette::ink, 1.5), 10);
    const double captionSize = 13;
    const double iconSize = 17;
    const double total = iconSize + 3 + textWidth(word, captionSize);
    const double start = width / 2.0 - total / 2;
    markup += placed(iconArt, start, 5.5, iconSize / 100);
    markup += caption(start + iconSize + 3, 19, captionSize, word, palette::gold, palette::ink, "start");
    markup += inset(fieldX - fieldW / 2, fieldY - fieldH / 2, fieldW, fieldH, fieldH / 2);
    return markup;
}

}  // namespace

std::string evidenceTray() {
    using namespace sizes;
    std::string defs;
    std::string markup;
    // A soft shadow the tray casts on the scene above it.
    markup += rect(0, 0, kFrameW, 12, Style::filledWith(linearGradient(defs, 0, 0, 0, 1, {{0, hex("#000000"), 0}, {1, hex("#000000"), 0.45}})));
    markup += rect(0, 10, kFrameW, kFrameH - 10,
                   Style::filledWith(linearGradient(defs, 0, 0, 0, 1, {{0, hex("#7a4e2b")}, {0.35, hex("#6a4224")}, {1, hex("#3e2513")}})));
    // The grain of the wood, long thin waves from a fixed seed.
    Rng dice(3);
    std::string grain;
    for (int i = 0; i < 16; ++i) {
        const double y = dice.range(22, 120);
        const double wave = dice.range(1, 3);
        const double phase = dice.range(0, 6.28);
        std::string d = "M0 " + num(y);
        for (int x = 32; x <= kFrameW; x += 32) d += " L" + std::to_string(x) + " " + num(y + wave * std::sin(x / 70.0 + phase));
        Style s;
        s.stroke = i % 3 ? "#2d1a0c" : "#a87448";
        s.strokeWidth = dice.range(0.8, 1.8);
        s.opacity = 0.35;
        grain += path(d, s);
    }
    markup += grain;
    // The brass rail along the top edge.
    markup += rect(0, 10, kFrameW, 10, Style::filledWith(linearGradient(defs, 0, 0, 0, 1, {{0, hex("#ffe9a8")}, {0.45, palette::gold}, {1, hex("#9c6512")}})));
    markup += line(0, 10, kFrameW, 10, palette::ink, 2) + line(0, 20, kFrameW, 20, palette::ink, 2);
    for (int x = 24; x < kFrameW; x += 100) markup += circle(x, 15, 2.2, Style::outlined(hex("#fff0c0"), 1));

    // The four slots: felt-lined recesses with a brass lip.
    const std::string felt = verticalGradient(defs, hex("#10122e"), hex("#2a2f6a"));
    for (double x : kSlotX) {
        const double w = 162;
        const double h = 60;
        const double top = kSlotMiddle - h / 2;
        markup += rect(x - w / 2 - 3, top - 3, w + 6, h + 6, Style::filled(palette::amber).withStroke(palette::ink, 2), 12);
        markup += rect(x - w / 2, top, w, h, Style::filledWith(felt).withStroke(palette::ink, 2), 9);
        markup += rect(x - w / 2 + 3, top + 2, w - 6, 5, Style::filled(hex("#000000")).withOpacity(0.35), 2.5);
        Style stitch;
        stitch.stroke = palette::gold.hex();
        stitch.strokeWidth = 1.2;
        stitch.opacity = 0.4;
        stitch.extra = "stroke-dasharray=\"4 4\"";
        markup += rect(x - w / 2 + 6, top + 6, w - 12, h - 12, stitch, 6);
    }
    // The tray's name plate, centred above the slots.
    const double middle = (kSlotX[0] + kSlotX[3]) / 2;
    markup += rect(middle - 80, 25, 160, 24, Style::filled(palette::ink), 6);
    markup += rect(middle - 80, 24, 160, 22, Style::filledWith(linearGradient(defs, 0, 0, 0, 1, {{0, hex("#ffe39a")}, {1, palette::amber}}))
                                              .withStroke(palette::ink, 2),
                   6);
    markup += circle(middle - 71, 35, 2, Style::filled(palette::ink)) + circle(middle + 71, 35, 2, Style::filled(palette::ink));
    markup += text(middle, 40.5, 14, "EVIDENCE TO FIND", Style::filled(hex("#5a3608")));
    return document(kFrameW, kFrameH, defs + markup);
}

std::string hintPlate() {
    using namespace sizes;
    // The hint count is written at (49, 40) in the plate's pixels.
    return document(kHintW, kHintH, plate(kHintW, kHintH, "HINT", icon::bulb(), 49, 40, 44, 24));
}

std::string timePlate() {
    using namespace sizes;
    // The clock is written at (58, 39).
    return document(kTimeW, kTimeH, plate(kTimeW, kTimeH, "TIME", icon::clock(), 58, 39, 76, 24));
}

std::string scorePlate() {
    using namespace sizes;
    // The score is written at (47, 40).
    return document(kScoreW, kScoreH, plate(kScoreW, kScoreH, "SCORE", icon::star(), 47, 40, 78, 24));
}

std::string columnButton(ColumnButton which) {
    using namespace sizes;
    std::string art;
    switch (which) {
        case ColumnButton::Settings: art = icon::gear(); break;
        case ColumnButton::Home: art = icon::house(); break;
        case ColumnButton::Pause: art = icon::pause(); break;
        case ColumnButton::SoundOn: art = icon::speaker(true); break;
        case ColumnButton::SoundOff: art = icon::speaker(false); break;
    }
    const double r = kRoundButton / 2.0 - 3;
    return document(kRoundButton, kRoundButton,
                    roundButton(kRoundButton / 2.0, kRoundButton / 2.0 - 1.5, r, palette::royalBlue) +
                        placed(art, kRoundButton / 2.0 - 17, kRoundButton / 2.0 - 18.5, 0.34));
}

std::string newEvidenceBadge() {
    using namespace sizes;
    const Color face = palette::red;
    std::string badge = pill(14, 12, kNewEvidenceW - 28, kNewEvidenceH - 28, face, 20, 4);
    badge += rect(18, 15.5, kNewEvidenceW - 36, kNewEvidenceH - 35, [] {
        Style s;
        s.stroke = hex("#ffd36b").hex();
        s.strokeWidth = 1.5;
        s.extra = "stroke-dasharray=\"5 4\"";
        return s;
    }(), 16);
    Lettering look;
    look.top = hex("#ffffff");
    look.bottom = hex("#ffe08a");
    look.depth = 2;
    look.outlineWidth = 4;
    badge += lettering(kNewEvidenceW / 2.0, 43, 19, "NEW EVIDENCE!", look);
    std::string defs;
    const std::string gold = verticalGradient(defs, hex("#fff1a8"), palette::gold);
    badge += star(17, 15, 13, 5.5, Style::filledWith(gold).withStroke(palette::ink, 2.5), -12);
    badge += star(kNewEvidenceW - 15, kNewEvidenceH - 18, 11, 4.5, Style::filledWith(gold).withStroke(palette::ink, 2.5), 10);
    badge += star(kNewEvidenceW - 34, 11, 6, 2.5, Style::filled(hex("#ffffff")).withStroke(palette::ink, 1.5));
    return document(kNewEvidenceW, kNewEvidenceH, defs + shadowed(group(badge, "rotate(-3 105 36)"), 3, 2.5, 0.4));
}

}  // namespace art::ui
