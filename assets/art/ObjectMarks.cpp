// Marks and traces: prints left behind on floors, glass and surfaces.

#include <cmath>
#include <tuple>

#include "ObjectPieces.h"

namespace art::piece {

std::string pawprint(const Color& mud) {
    std::string out;
    // A smear of mud with the print pressed into it.
    const std::string smear =
        "M18 30 C10 44 8 66 20 80 C30 92 52 96 70 90 C88 84 96 66 92 48 C89 32 80 16 62 10 C46 5 30 14 18 30Z";
    out += inkedPath(smear, mud.lighter(0.12), kFine + 0.6);
    out += flatPath("M24 36 C18 50 20 70 32 80 C26 66 26 50 34 36Z", mud.lighter(0.3), 0.5);
    for (const auto& [x, y, r] : {std::tuple{12.0, 18.0, 4.0}, {90.0, 20.0, 3.0}, {8.0, 62.0, 2.6}, {94.0, 84.0, 3.4}})
        out += circle(x, y, r, Style::outlined(mud.lighter(0.12), 1.4));
    const Color pad = mud.darker(0.38);
    // The main pad, three lobes below, and four toes.
    out += inkedPath("M30 72 C28 58 40 50 50 50 C60 50 72 58 70 72 C69 80 62 82 57 79 C53 77 47 77 43 79 C38 82 31 80 30 72Z",
                 pad, kFine);
    out += inkedPath(dEllipse(26, 44, 8, 10.5), pad, kFine);
    out += inkedPath(dEllipse(41, 30, 8, 11), pad, kFine);
    out += inkedPath(dEllipse(59, 30, 8, 11), pad, kFine);
    out += inkedPath(dEllipse(74, 44, 8, 10.5), pad, kFine);
    for (const auto& [x, y] : {std::pair{44.0, 58.0}, {24.0, 40.0}, {39.0, 25.0}, {57.0, 25.0}, {72.0, 40.0}})
        out += ellipse(x, y, 3, 2, Style::filled(mud.lighter(0.2)).withOpacity(0.7));
    return out;
}

std::string shoePrint(const Color& oil, const Color& concrete) {
    std::string out;
    // An oily smear on the concrete, the sole's tread pressed into it: toe up, heel down.
    out += inkedPath("M50 4 C74 4 84 20 82 40 C80 54 72 60 70 70 C68 84 64 96 48 96 C32 96 28 84 28 72 C28 58 18 48 18 34 C18 14 32 4 50 4Z",
                 concrete.darker(0.12), 1.4);
    out += flatPath("M50 8 C70 8 78 22 76 38 C74 50 68 54 64 60 L34 60 C28 52 24 44 24 34 C24 18 34 8 50 8Z", oil);
    out += flatPath("M36 68 C36 64 62 64 62 68 L62 82 C62 90 56 92 48 92 C40 92 36 88 36 82Z", oil);
    for (double y = 18; y < 58; y += 8) out += path("M30 " + num(y) + " H72", Style().withStroke(concrete.darker(0.05), 3));
    for (double y = 72; y < 90; y += 7) out += path("M38 " + num(y) + " H60", Style().withStroke(concrete.darker(0.05), 3));
    out += flatPath(dEllipse(58, 20, 8, 4), rgb(255, 255, 255), 0.15);
    out += flatPath(dEllipse(14, 80, 5, 3), oil, 0.8);
    out += flatPath(dEllipse(86, 70, 4, 3), oil, 0.8);
    return out;
}

std::string dustedFingerprint(const Color& dust, const Color& surface) {
    std::string out;
    // A square of dusting powder brushed on a surface, the print standing out in it.
    out += inkedPath("M10 14 L86 8 L92 84 L14 92Z", surface, kFine);
    out += flatPath("M16 20 L80 14 L86 78 L20 86Z", dust, 0.9);
    for (const auto& [x, y] : {std::pair{12.0, 40.0}, {88.0, 30.0}, {30.0, 90.0}, {70.0, 88.0}})
        out += flatPath(dEllipse(x, y, 6, 4), dust, 0.6);
    out += flatPath(dEllipse(50, 50, 26, 32), dust.darker(0.2));
    out += fingerprintSwirl(50, 50, 24, 30, hex("#1e1a22"), 2.6);
    out += path("M22 20 L40 18 M62 16 L80 14", Style().withStroke(surface.lighter(0.2), 1.4));
    return out;
}

std::string fingerprintSwirl(double cx, double cy, double rx, double ry, const Color& color, double width) {
    // Ridges: nested loops, each broken once, around a small core.
    std::string d;
    for (int i = 1; i <= 6; ++i) {
        const double f = i / 6.0;
        const double a0 = -3.6 + i * 0.35;
        const double a1 = a0 + 5.2 - (i % 2) * 0.6;
        const double x0 = cx + std::cos(a0) * rx * f, y0 = cy + std::sin(a0) * ry * f;
        const double x1 = cx + std::cos(a1) * rx * f, y1 = cy + std::sin(a1) * ry * f;
        d += "M" + num(x0) + " " + num(y0) + "A" + num(rx * f) + " " + num(ry * f) + " 0 1 1 " + num(x1) + " " + num(y1);
    }
    d += "M" + num(cx - rx * 0.9) + " " + num(cy + ry * 0.55) + "Q" + num(cx) + " " + num(cy + ry * 1.3) + " " + num(cx + rx * 0.9) +
         " " + num(cy + ry * 0.55);
    return path(d, Style().withStroke(color, width));
}

}  // namespace art::piece
