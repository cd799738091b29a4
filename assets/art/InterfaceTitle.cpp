// The title screen: a city at night with a detective under a street lamp, the game's name and
// the Play button. The logo stands over the calm sky right of the middle (design 644, 513) and
// Play over the low roofs below it (691, 221), so the busy parts of the picture keep to the
// left and the edges.

#include <cmath>
#include <tuple>
#include <vector>

#include "InterfaceKit.h"
#include "InterfacePictures.h"
#include "Sizes.h"

namespace art::ui {

namespace {

constexpr double kStreet = 712;  // y of the pavement's edge
const Color kLampLight = hex("#ffcf7a");

struct Row {
    Color wall;
    Color window;
    double litShare;     // 0..1 of the windows that are lit
    double windowGlow;   // opacity of a lit window
};

// A row of buildings from `left` to `right`, standing on `base`; `top(x)` gives the roof height
// range around x, as (lowest, highest) y.
template <typename Profile>
std::string skyline(Rng& dice, double left, double right, double base, const Row& row, Profile top) {
    std::string walls;
    std::string windows;
    double x = left;
    while (x < right) {
        const double w = dice.range(46, 96);
        const auto [low, high] = top(x + w / 2);
        const double y = dice.range(high, low);
        walls += rect(x, y, w + 1, base - y, Style::filled(row.wall));
        const double roof = dice.unit();
        if (roof < 0.22) {
            walls += rect(x + w * 0.3, y - 14, w * 0.4, 15, Style::filled(row.wall));
        } else if (roof < 0.36) {
            walls += line(x + w * 0.6, y, x + w * 0.6, y - 34, row.wall, 3) + circle(x + w * 0.6, y - 35, 2, Style::filled(palette::red));
        } else if (roof < 0.46) {
            walls += polygon({{x, y}, {x + w / 2, y - w * 0.35}, {x + w, y}}, Style::filled(row.wall));
        } else if (roof < 0.56) {
            walls += rect(x + 6, y - 10, 14, 11, Style::filled(row.wall)) + rect(x + 9, y - 18, 8, 9, Style::filled(row.wall));
        }
        // Windows in a grid, some lit.
        const double cell = 14;
        for (double wy = y + 12; wy < base - 20; wy += cell + 4) {
            for (double wx = x + 8; wx < x + w - 12; wx += cell) {
                if (dice.unit() > row.litShare) continue;
                windows += rect(wx, wy, 6, 8, Style::filled(row.window).withOpacity(row.windowGlow * dice.range(0.55, 1)));
            }
        }
        x += w + dice.range(-4, 6);
    }
    return walls + windows;
}

// The detective in a trench coat and hat, feet at (0, 0), facing right with a glass raised.
std::string detective(const Color& colour) {
    const Style body = Style::filled(colour);
    std::string figure;
    // The hat: a pinched crown over a wide brim.
    figure += path("M-42 -268 Q0 -262 46 -271 Q50 -277 41 -278 Q0 -283 -37 -277 Q-46 -274 -42 -268 Z", body);
    figure += path("M-23 -276 Q-25 -300 -12 -307 Q2 -300 9 -307 Q23 -302 25 -277 Z", body);
    // Head, the collar turned up, and the coat belted at the waist and flaring to the calves.
    figure += path("M-11 -270 L-12 -246 Q2 -238 13 -246 L15 -258 L21 -254 L16 -270 Z", body);
    figure += path("M-40 -234 Q-32 -248 -12 -250 L-4 -262 L2 -246 L8 -262 L18 -250 Q34 -248 42 -232 L47 -170 L45 -134 "
                   "L60 -58 Q22 -48 0 -52 Q-32 -48 -62 -58 L-45 -134 L-46 -172 Z",
                   body);
    figure += path("M-40 -230 Q-55 -190 -52 -146 L-40 -142 Q-40 -186 -28 -214 Z", body);
    figure += ellipse(-46, -140, 8, 9, body);
    // Trousers and shoes under the coat, the right foot forward.
    figure += rect(-25, -60, 15, 54, body) + rect(5, -60, 15, 54, body);
    figure += path("M-29 -8 L-8 -8 Q-5 0 -9 2 L-33 2 Q-35 -4 -29 -8 Z", body);
    figure += path("M3 -8 L25 -8 Q38 -4 36 2 L1 2 Z", body);
    // The arm bent up, the hand holding the glass beside the hat.
    Style arm;
    arm.stroke = colour.hex();
    arm.strokeWidth = 19;
    figure += path("M32 -230 Q60 -200 58 -184 Q66 -196 70 -212", arm);
    Style ring;
    ring.stroke = colour.hex();
    ring.strokeWidth = 6;
    figure += line(70, -212, 80, -229, colour, 7) + circle(89, -244, 15, ring);
    return figure;
}

std::string lamp(double x, double top, std::string& defs) {
    std::string markup;
    markup += polygon({{x + 22, top + 20}, {x + 48, top + 20}, {x + 140, kStreet + 30}, {x - 70, kStreet + 30}},
                      Style::filledWith(linearGradient(defs, 0, 0, 0, 1, {{0, kLampLight, 0.3}, {1, kLampLight, 0.02}})));
    markup += circle(x + 35, top + 16, 150,
                     Style::filledWith(radialGradient(defs, 0.5, 0.5, 0.5, {{0, kLampLight, 0.55}, {0.3, kLampLight, 0.18}, {1, kLampLight, 0}})));
    const Color iron = hex("#0b0a1a");
    markup += rect(x - 5, top, 10, kStreet + 22 - top, Style::filled(iron));
    markup += rect(x - 11, kStreet - 10, 22, 34, Style::filled(iron), 3);
    Style arm;
    arm.stroke = iron.hex();
    arm.strokeWidth = 6;
    markup += path("M" + num(x) + " " + num(top + 6) + " Q" + num(x + 8) + " " + num(top - 18) + " " + num(x + 35) + " " + num(top - 6), arm);
    markup += polygon({{x + 22, top - 4}, {x + 48, top - 4}, {x + 44, top + 14}, {x + 26, top + 14}}, Style::filled(iron));
    markup += ellipse(x + 35, top + 17, 11, 6, Style::filled(hex("#fff3cf")));
    return markup;
}

}  // namespace

std::string titleBackdrop() {
    using namespace sizes;
    std::string defs;
    std::string markup;
    markup += rect(0, 0, kScreenW, kScreenH,
                   Style::filledWith(linearGradient(defs, 0, 0, 0, 1, {{0, hex("#0c0a24")}, {0.4, hex("#1e1950")}, {0.72, hex("#3a2b6c")}, {0.92, hex("#6a3f7a")}})));
    markup += ellipse(640, 700, 720, 260,
                      Style::filledWith(radialGradient(defs, 0.5, 0.5, 0.5, {{0, hex("#d0708e"), 0.38}, {1, hex("#d0708e"), 0}})));

    // Stars, fewer and fainter where the logo stands.
    Rng dice(11);
    std::string stars;
    for (int i = 0; i < 150; ++i) {
        const double x = dice.range(0, kScreenW);
        const double y = dice.range(0, 470);
        const bool behindLogo = x > 330 && x < 960 && y > 120 && y < 390;
        const double opacity = dice.range(0.35, 0.95) * (behindLogo ? 0.45 : 1);
        const double r = dice.range(0.6, 1.7);
        stars += circle(x, y, r, Style::filled(hex("#fff8e6")).withOpacity(opacity));
    }
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{{318, 62}, {980, 92}, {72, 300}, {890, 430}, {470, 40}}) {
        stars += star(x, y, 7, 1.6, Style::filled(hex("#fff8e6")).withOpacity(0.85));
    }
    markup += stars;

    // The moon and its halo, with a thin cloud across it.
    markup += circle(168, 132, 190, Style::filledWith(radialGradient(defs, 0.5, 0.5, 0.5, {{0, hex("#fff1c8"), 0.35}, {0.35, hex("#e8d8ff"), 0.12}, {1, hex("#e8d8ff"), 0}})));
    markup += circle(168, 132, 62, Style::filledWith(radialGradient(defs, 0.4, 0.38, 0.7, {{0, hex("#fffbea")}, {0.7, hex("#f6e7bd")}, {1, hex("#dcc68e")}})));
    for (const auto& [x, y, r] : std::vector<std::tuple<double, double, double>>{{148, 112, 11}, {190, 150, 8}, {176, 104, 5}, {140, 158, 6}})
        markup += circle(x, y, r, Style::filled(hex("#e2cf9c")).withOpacity(0.7));
    const Color cloud = hex("#4a3c86");
    for (const auto& [x, y, w] : std::vector<std::tuple<double, double, double>>{{170, 176, 150}, {110, 196, 90}, {800, 150, 110}, {900, 170, 150}}) {
        markup += ellipse(x, y, w, 13, Style::filled(cloud).withOpacity(0.55)) +
                  ellipse(x + w * 0.25, y - 9, w * 0.45, 12, Style::filled(cloud).withOpacity(0.55));
    }

    // Three rows of buildings, far to near; the middle stays low under the logo and Play.
    Rng town(5);
    markup += skyline(town, -10, kScreenW + 10, kStreet, {hex("#2b2560"), hex("#7b6cc0"), 0.25, 0.5},
                      [](double) { return std::pair<double, double>{560, 470}; });
    markup += skyline(town, -10, kScreenW + 10, kStreet, {hex("#1d1947"), hex("#ffd36b"), 0.22, 0.75}, [](double x) {
        const double d = std::fabs(x - 690) / 520;
        const double low = 640 - 220 * d * d;
        return std::pair<double, double>{low, low - 50};
    });
    // Tall dark blocks at the edges frame the picture.
    markup += rect(-4, 230, 96, kStreet - 230, Style::filled(hex("#120f2c"))) + rect(-4, 214, 60, 20, Style::filled(hex("#120f2c")));
    markup += rect(958, 300, 70, kStreet - 300, Style::filled(hex("#120f2c"))) + line(990, 300, 990, 262, hex("#120f2c"), 4) +
              circle(990, 260, 3, Style::filled(palette::red));
    Rng lit(9);
    for (double y = 252; y < kStreet - 30; y += 22)
        for (double x = 10; x < 80; x += 18)
            if (lit.unit() < 0.3) markup += rect(x, y, 7, 10, Style::filled(hex("#ffd36b")).withOpacity(0.8));
    for (double y = 320; y < kStreet - 30; y += 22)
        for (double x = 968; x < 1020; x += 18)
            if (lit.unit() < 0.3) markup += rect(x, y, 7, 10, Style::filled(hex("#ffd36b")).withOpacity(0.8));

    // Mist over the roofs.
    markup += rect(0, 600, kScreenW, 120, Style::filledWith(linearGradient(defs, 0, 0, 0, 1, {{0, hex("#b99ad8"), 0}, {0.7, hex("#b99ad8"), 0.16}, {1, hex("#b99ad8"), 0.05}})));

    // The street, wet, with the lights' reflections.
    markup += rect(0, kStreet, kScreenW, kScreenH - kStreet, Style::filledWith(verticalGradient(defs, hex("#1a1636"), hex("#07061a"))));
    markup += rect(0, kStreet - 4, kScreenW, 8, Style::filled(hex("#2c2758")));
    // Reflections of lit windows, smeared along the wet street.
    Rng wet(21);
    for (int i = 0; i < 30; ++i) {
        const double x = wet.range(0, kScreenW);
        const double y = wet.range(kStreet + 14, kScreenH - 8);
        markup += ellipse(x, y, wet.range(8, 26), 1.6, Style::filled(hex("#ffd36b")).withOpacity(wet.range(0.08, 0.25)));
    }
    markup += ellipse(335, kStreet + 36, 26, 20,
                      Style::filledWith(radialGradient(defs, 0.5, 0.5, 0.5, {{0, kLampLight, 0.4}, {1, kLampLight, 0}})));
    markup += lamp(300, 420, defs);
    markup += ellipse(190, kStreet + 34, 70, 9, Style::filled(hex("#000000")).withOpacity(0.45));
    markup += group(detective(kLampLight.darker(0.1)), "translate(193 " + num(kStreet + 32) + ")", "opacity=\"0.75\"");
    markup += group(detective(hex("#0a0818")), "translate(190 " + num(kStreet + 32) + ")");
    // The glass catches the lamp.
    markup += circle(279, kStreet + 32 - 244, 11, Style::filled(kLampLight).withOpacity(0.35));
    // A darker edge all round.
    markup += rect(0, 0, kScreenW, kScreenH,
                   Style::filledWith(radialGradient(defs, 0.55, 0.45, 0.8, {{0.55, hex("#000000"), 0}, {1, hex("#000000"), 0.5}})));
    return document(kScreenW, kScreenH, defs + markup);
}

std::string logo() {
    using namespace sizes;
    std::string markup;
    std::string defs;
    markup += ellipse(300, 120, 290, 110, Style::filledWith(radialGradient(defs, 0.5, 0.5, 0.5, {{0, hex("#0c0a24"), 0.55}, {0.7, hex("#0c0a24"), 0.3}, {1, hex("#0c0a24"), 0}})));
    // The letters, each a little turned and lifted, as if pinned up one by one.
    const std::string word = "SLEUTH";
    const double size = 124;
    const double spacing = 6;
    const double turns[] = {-5, 3, -2, 4, -3, 5};
    const double lifts[] = {2, -4, 3, -2, 4, -3};
    double width = -spacing;
    for (char c : word) width += textWidth(std::string(1, c), size) + spacing;
    double x = kLogoW / 2.0 - width / 2 - 18;
    Lettering look;
    look.top = hex("#fff4c2");
    look.bottom = hex("#f09a22");
    look.outlineWidth = 16;
    look.depth = 11;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const std::string letter(1, word[i]);
        const double advance = textWidth(letter, size);
        const double cx = x + advance / 2;
        markup += group(lettering(0, 0, size, letter, look),
                        "translate(" + num(cx) + " " + num(150 + lifts[i]) + ") rotate(" + num(turns[i]) + ")");
        x += advance + spacing;
    }
    // The glass leaning on the last letter.
    markup += group(icon::magnifier(), "translate(" + num(x - 40) + " 32) rotate(8) scale(1.05)");
    // The tagline on a ribbon.
    const std::string tagline = "CRIME SCENE DETECTIVE";
    markup += ribbon(kLogoW / 2.0, 198, 360, 38, hex("#c9302c"));
    markup += caption(kLogoW / 2.0, 206.5, fittedSize(tagline, 22, 330), tagline, palette::ivory, hex("#4a0f0d"));
    return document(kLogoW, kLogoH, defs + markup);
}

LabelledSvg playButton() {
    using namespace sizes;
    std::string markup = pillButton(6, 5, kPlayW - 12, kPlayH - 10, palette::green, 40, 8, 5);
    markup += circle(56, 43, 27, Style::outlined(palette::green.darker(0.35), 3));
    markup += placed(icon::play(), 38, 25, 0.38);
    Lettering look;
    look.top = hex("#ffffff");
    look.bottom = hex("#fff0b8");
    look.depth = 4;
    look.outlineWidth = 8;
    Label label = pillButtonFace(6, 5, kPlayW - 12, kPlayH - 10, 40, 8, 5);
    label.words = lettering(152, 60, 46, "PLAY", look);
    markup += label.words;
    return {document(kPlayW, kPlayH, shadowed(markup, 4, 4, 0.45)), {label}};
}

}  // namespace art::ui
