// What the hidden objects' drawings share: outlines as path data, merged silhouettes,
// handwriting.

#include <cmath>

#include "ObjectPieces.h"

namespace art::piece {

// Builds SVG drawing text by joining strings. The outline helpers return path data alone, which
// silhouette or another drawing call then turns into markup, while silhouette, scrawl and turned
// return markup ready to append. A rectangle's corner radius is cut to half its shorter side, so
// the straight runs between the corners can't turn negative.
std::string dRect(double x, double y, double w, double h, double radius) {
    if (radius <= 0) return "M" + num(x) + " " + num(y) + "h" + num(w) + "v" + num(h) + "h" + num(-w) + "Z";
    const double r = std::min(radius, std::min(w, h) / 2);
    return "M" + num(x + r) + " " + num(y) + "h" + num(w - 2 * r) + "a" + num(r) + " " + num(r) + " 0 0 1 " + num(r) + " " +
           num(r) + "v" + num(h - 2 * r) + "a" + num(r) + " " + num(r) + " 0 0 1 " + num(-r) + " " + num(r) + "h" +
           num(-(w - 2 * r)) + "a" + num(r) + " " + num(r) + " 0 0 1 " + num(-r) + " " + num(-r) + "v" + num(-(h - 2 * r)) +
           "a" + num(r) + " " + num(r) + " 0 0 1 " + num(r) + " " + num(-r) + "Z";
}

std::string dCircle(double cx, double cy, double r) { return dEllipse(cx, cy, r, r); }

std::string dEllipse(double cx, double cy, double rx, double ry) {
    // Two half arcs, out and back from the leftmost point, because an SVG arc that ends where it
    // starts draws nothing.
    return "M" + num(cx - rx) + " " + num(cy) + "a" + num(rx) + " " + num(ry) + " 0 1 0 " + num(2 * rx) + " 0a" + num(rx) +
           " " + num(ry) + " 0 1 0 " + num(-2 * rx) + " 0Z";
}

std::string silhouette(const std::vector<std::string>& outlines, const Color& fill, double edge) {
    std::string out;
    // The stroke lies half inside the outline, where the fills cover it, so twice the width leaves
    // `edge` showing.
    Style under = Style::outlined(palette::ink, edge * 2);
    for (const std::string& d : outlines) out += path(d, under);
    for (const std::string& d : outlines) out += path(d, Style::filled(fill));
    return out;
}

std::string scrawl(double x, double y, double length, const Color& ink, double width, unsigned seed) {
    std::string d = "M" + num(x) + " " + num(y);
    Rng rng(seed);
    double cx = x;
    while (cx < x + length - 4) {
        const double step = 4 + rng.below(4);
        const double rise = rng.below(7) - 3.0;
        // Every hump comes back to the height it began at, which keeps the line level.
        d += " q" + num(step / 2) + " " + num(-4 - rise) + " " + num(step) + " 0";
        cx += step;
        if (rng.below(16) == 0) {
            cx += 4;
            d += " m4 0";
        }
    }
    return path(d, Style().withStroke(ink, width));
}

std::string turned(const std::string& markup, double degrees, double cx, double cy) {
    return group(markup, "rotate(" + num(degrees) + " " + num(cx) + " " + num(cy) + ")");
}

}  // namespace art::piece
