// A person's proportions, the curves their outlines are made of, and the order in which
// the pieces are laid down.

#include <algorithm>
#include <array>

#include "PeopleFaces.h"

namespace art::people {

namespace {

// Half widths of the face, px, and its height from crown to chin.
struct Proportions {
    double temple, cheek, jaw, chin, height;
};

Proportions proportionsOf(FaceShape face) {
    switch (face) {
        case FaceShape::Round: return {56, 63, 57, 30, 146};
        case FaceShape::Square: return {55, 60, 60, 40, 154};
        case FaceShape::Long: return {48, 52, 46, 22, 170};
        case FaceShape::Heart: return {58, 62, 43, 14, 156};
        case FaceShape::Oval: break;
    }
    return {52, 58, 50, 22, 156};
}

// Where along the head, from crown (0) to chin (1), each half width of the outline lies.
constexpr double kCrownT = 0.06, kTempleT = 0.2, kCheekT = 0.52, kJawT = 0.78, kChinT = 0.96;

std::array<std::pair<double, double>, 7> widthProfile(const HeadFrame& f) {
    // The fractions must strictly increase, since halfWidthAt() searches them in order and divides
    // by their differences. The zero widths at both ends put crown and chin on the middle line,
    // which faceOutline() relies on.
    return {{{0, 0}, {kCrownT, f.templeW * 0.72}, {kTempleT, f.templeW}, {kCheekT, f.cheekW}, {kJawT, f.jawW},
             {kChinT, f.chinW}, {1, 0}}};
}

using Point = std::pair<double, double>;

// The Catmull-Rom piece from p1 to p2, as a cubic Bézier.
void catmullRom(PathData& d, const Point& p0, const Point& p1, const Point& p2, const Point& p3) {
    // The tangent at a point is half the step between its neighbours, and a Bézier handle is a
    // third of the tangent, hence the 6. For evenly spaced values 0, 6, 12, 18 the piece from 6 to
    // 12 has handles at 8 and 10.
    d.cubic(p1.first + (p2.first - p0.first) / 6, p1.second + (p2.second - p0.second) / 6, p2.first - (p3.first - p1.first) / 6,
            p2.second - (p3.second - p1.second) / 6, p2.first, p2.second);
}

}  // namespace

std::string at(double x, double y) { return num(x) + "," + num(y); }

std::string stroked(const std::string& d, const Color& color, double width, double opacity) {
    Style s;
    s.stroke = color.hex();
    s.strokeWidth = width;
    s.opacity = opacity;
    return path(d, s);
}

double HeadFrame::halfWidthAt(double y) const {
    const double t = (y - top) / height();
    if (t <= 0 || t >= 1) return 0;
    const auto profile = widthProfile(*this);
    for (std::size_t i = 1; i < profile.size(); ++i) {
        if (t <= profile[i].first) {
            // Straight-line interpolation between neighbouring widths, so it agrees with the
            // curved outline at the profile's points and only approximates it between them. For an
            // oval face at t = 0.65, midway from cheek 58 to jaw 50, it gives 54.
            const auto& [t0, w0] = profile[i - 1];
            const auto& [t1, w1] = profile[i];
            return w0 + (w1 - w0) * (t - t0) / (t1 - t0);
        }
    }
    return 0;
}

HeadFrame frameOf(const Person& person) {
    const Proportions p = proportionsOf(person.face);
    HeadFrame f;
    // Stature moves the head by at most 14 px either way. A shorter face starts lower by 0.35 of
    // what it lacks against 170, so differences in length are split between crown and chin. An
    // oval face of height 156 and stature 0 gets top 100.9 and chin 256.9.
    f.top = 96 - std::clamp(person.stature, -1.0, 1.0) * 14 + (170 - p.height) * 0.35;
    f.chin = f.top + p.height;
    f.templeW = p.temple;
    f.cheekW = p.cheek;
    f.jawW = p.jaw;
    f.chinW = p.chin;
    const double h = p.height;
    f.browY = f.top + h * 0.42;
    f.eyeY = f.top + h * 0.51;
    f.earY = f.top + h * 0.58;
    f.noseY = f.top + h * 0.68;
    f.mouthY = f.top + h * 0.82;
    f.eyeGap = p.cheek * 0.42;
    // The minimum keeps narrow jaws from giving a thin neck: a heart face would get 43 * 0.6 =
    // 25.8 and is raised to 28, while a square one gets 36.
    f.neckW = std::max(p.jaw * 0.6, 28.0);
    f.shoulderY = f.chin + 40;
    return f;
}

std::string smoothClosed(const std::vector<Point>& points) {
    const std::size_t n = points.size();
    if (n < 3) return "";
    PathData d;
    d.move(points[0].first, points[0].second);
    // Indices wrap round so that the curve is smooth at its starting point too. Adding n before
    // subtracting 1 keeps the unsigned index from going below zero.
    for (std::size_t i = 0; i < n; ++i) catmullRom(d, points[(i + n - 1) % n], points[i], points[(i + 1) % n], points[(i + 2) % n]);
    return d.close().str();
}

std::string smoothOpen(const std::vector<Point>& points) {
    const std::size_t n = points.size();
    if (n < 2) return "";
    PathData d;
    d.move(points[0].first, points[0].second);
    // The first and last points stand in for their missing neighbours, so the curve begins and
    // ends exactly on them. Two points give a straight line.
    for (std::size_t i = 0; i + 1 < n; ++i) catmullRom(d, points[i == 0 ? 0 : i - 1], points[i], points[i + 1], points[std::min(i + 2, n - 1)]);
    return d.str();
}

std::string faceOutline(const HeadFrame& f) {
    std::vector<Point> right;
    for (const auto& [t, w] : widthProfile(f)) right.push_back({f.cx + w, f.top + t * f.height()});
    std::vector<Point> loop(right.begin(), right.end() - 1);  // crown .. chin corner
    loop.push_back(right.back());                             // chin
    // The left side is the right one mirrored, from the chin corner back up. Crown and chin are
    // skipped because they lie on the middle line and would be doubled; seven points and five
    // mirrored ones make twelve.
    for (std::size_t i = right.size() - 2; i >= 1; --i) loop.push_back({2 * f.cx - right[i].first, right[i].second});
    return smoothClosed(loop);
}

std::string silhouette(const Person& person, const Style& style) {
    const HeadFrame f = frameOf(person);
    // The ellipse has to cover the hair as well as the face, so an afro widens it by 34 px on
    // every side instead of 16.
    const double hair = person.hair == HairStyle::Afro ? 34 : 16;
    const double sw = 124 * person.build;
    return ellipse(f.cx, f.top + f.height() * 0.45, f.cheekW + hair, f.height() * 0.5 + hair, style) +
           path(PathData()
                    .move(f.cx - sw, 404)
                    .line(f.cx - sw, f.shoulderY + 50)
                    .quad(f.cx - sw, f.shoulderY, f.cx - 40, f.shoulderY - 8)
                    .line(f.cx + 40, f.shoulderY - 8)
                    .quad(f.cx + sw, f.shoulderY, f.cx + sw, f.shoulderY + 50)
                    .line(f.cx + sw, 404)
                    .close(),
                style);
}

std::string drawPerson(const Person& person, const std::string& id) {
    const HeadFrame frame = frameOf(person);
    // Later pieces cover earlier ones: the head hides the top of the neck, and the hat goes over
    // the front hair. Reordering the calls changes what overlaps what.
    return hairBehind(person, frame) + body(person, frame, id) + head(person, frame, id) + glasses(person, frame) +
           hairFront(person, frame) + hat(person, frame);
}

}  // namespace art::people
