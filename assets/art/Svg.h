#pragma once

// The one toolkit every picture is written with: shapes as strings of markup that can be
// grouped, moved and scaled; the palette; gradients, patterns and the drop shadow, written
// beside the markup that uses them; a path builder; seeded numbers for scattered details.
//
// Our house style: flat colours, a dark outline, soft shading from a gradient or a darker
// shape, and a faint drop shadow. SVG's y axis points down.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace art {

constexpr double kPi = 3.14159265358979323846;

// "#rrggbb" colours of the house palette and a few helpers.
struct Color {
    int r = 0, g = 0, b = 0;
    std::string hex() const;
    Color darker(double amount) const;   // 0..1 towards black
    Color lighter(double amount) const;  // 0..1 towards white
};
constexpr Color rgb(int r, int g, int b) { return {r, g, b}; }
// "#3a2f4b": the hex digits after the '#', up to the first that is not one.
constexpr Color hex(const char* text) {
    unsigned long value = 0;
    for (const char* c = text + (text[0] == '#' ? 1 : 0);; ++c) {
        const int digit = *c >= '0' && *c <= '9' ? *c - '0'
                          : *c >= 'a' && *c <= 'f' ? *c - 'a' + 10
                          : *c >= 'A' && *c <= 'F' ? *c - 'A' + 10
                                                   : -1;
        if (digit < 0) break;
        value = value * 16 + static_cast<unsigned long>(digit);
    }
    return {static_cast<int>((value >> 16) & 0xff), static_cast<int>((value >> 8) & 0xff), static_cast<int>(value & 0xff)};
}

namespace palette {
inline constexpr Color ink = hex("#2a2233");  // outlines
inline constexpr Color paper = hex("#f4ecd8");  // warm off-white
inline constexpr Color night = hex("#1f2340");  // deep blue-purple backdrops
inline constexpr Color gold = hex("#f2b632");  // accents, titles
inline constexpr Color red = hex("#d94141");  // alarms, "no"
inline constexpr Color green = hex("#3fae5a");  // "yes", success
inline constexpr Color steel = hex("#8a94a6");
// The interface: button faces and panel bodies, frames and rims (a deeper gold than `gold`),
// lettering on dark grounds, the face of moving-about buttons.
inline constexpr Color indigo = hex("#262a5e");
inline constexpr Color amber = hex("#c98a1c");
inline constexpr Color ivory = hex("#fff6df");
inline constexpr Color royalBlue = hex("#3d56b8");
// The rooms of the crime scenes, so that the ten read as one game.
inline constexpr Color woodPale = hex("#d9b27c");
inline constexpr Color woodLight = hex("#c08a52");
inline constexpr Color woodMid = hex("#9a6a3c");
inline constexpr Color woodDark = hex("#6e4629");
inline constexpr Color woodDeep = hex("#4a2e1f");
inline constexpr Color cream = hex("#efe3c6");
inline constexpr Color linen = hex("#e6dccb");
inline constexpr Color stone = hex("#b9b2a4");
inline constexpr Color stoneDark = hex("#857d71");
inline constexpr Color concrete = hex("#9c9a94");
inline constexpr Color brick = hex("#9b4f3a");
inline constexpr Color brickDark = hex("#6b3428");
inline constexpr Color teal = hex("#3f7f7a");
inline constexpr Color tealDark = hex("#2c5b58");
inline constexpr Color sage = hex("#8fa583");
inline constexpr Color moss = hex("#6b7f3e");
inline constexpr Color leaf = hex("#5d9a4a");
inline constexpr Color leafDark = hex("#3b6b35");
inline constexpr Color grass = hex("#78ad4f");
inline constexpr Color sky = hex("#a9d3ea");
inline constexpr Color skyDeep = hex("#5b8fc0");
inline constexpr Color dusk = hex("#e8b27a");
inline constexpr Color wine = hex("#8e2f3c");
inline constexpr Color plum = hex("#5d3553");
inline constexpr Color rose = hex("#d88a8a");
inline constexpr Color rust = hex("#b8582f");
inline constexpr Color mustard = hex("#d6a43a");
inline constexpr Color ochre = hex("#c98b3b");
inline constexpr Color navy = hex("#2f3f66");
inline constexpr Color slate = hex("#5a6676");
inline constexpr Color charcoal = hex("#3a3a40");
inline constexpr Color brass = hex("#c9a045");
inline constexpr Color chrome = hex("#c3cad3");
inline constexpr Color glass = hex("#bfe0e8");
inline constexpr Color lampLight = hex("#ffe4a0");
}  // namespace palette

struct Style {
    std::string fill = "none";
    std::string stroke = "none";
    double strokeWidth = 0;
    double opacity = 1;
    std::string extra;  // further attributes, written as they stand

    static Style filled(const Color& fill);
    // Filled with the house outline.
    static Style outlined(const Color& fill, double width = 3);
    static Style filledWith(const std::string& paint);  // "url(#g3)" and the like
    Style& withStroke(const Color& color, double width);
    Style& withOpacity(double value);
    std::string attributes() const;
};

std::string rect(double x, double y, double w, double h, const Style& style, double radius = 0);
std::string circle(double cx, double cy, double r, const Style& style);
std::string ellipse(double cx, double cy, double rx, double ry, const Style& style);
std::string line(double x1, double y1, double x2, double y2, const Color& color, double width);
std::string polygon(const std::vector<std::pair<double, double>>& points, const Style& style);
std::string path(const std::string& d, const Style& style);
// The same shapes in the house look, for drawing with colours rather than styles: `inked`
// fills with `fill` under the ink outline `edge` px wide (0: no outline), `flat` fills only,
// `opacity` 0..1.
using Points = std::vector<std::pair<double, double>>;
std::string inkedRect(double x, double y, double w, double h, const Color& fill, double edge, double radius = 0);
std::string inkedCircle(double cx, double cy, double r, const Color& fill, double edge);
std::string inkedEllipse(double cx, double cy, double rx, double ry, const Color& fill, double edge);
std::string inkedPolygon(const Points& points, const Color& fill, double edge);
std::string inkedPath(const std::string& d, const Color& fill, double edge);
std::string flatRect(double x, double y, double w, double h, const Color& fill, double opacity = 1, double radius = 0);
std::string flatPolygon(const Points& points, const Color& fill, double opacity = 1);
std::string flatPath(const std::string& d, const Color& fill, double opacity = 1);
// A faint flat shadow on the floor or a surface, under a thing or a piece.
std::string shadowOval(double cx, double cy, double rx, double ry, double opacity = 0.22);
std::string shadowShape(const Points& points, double opacity = 0.18);
// An open line through `points`, round at its joints and ends.
std::string polyline(const Points& points, const Color& color, double width);
// Text in Liberation Sans; `anchor` "start", "middle" or "end"; `weight` "normal" or "bold".
std::string text(double x, double y, double size, const std::string& content, const Style& style,
                 const std::string& anchor = "middle", const std::string& weight = "bold");
// Bold text with the house outline under its fill, readable on any ground.
std::string title(double x, double y, double size, const std::string& content, const Color& fill,
                  const Color& outline = palette::ink);
std::string group(const std::string& content, const std::string& transform = "", const std::string& extra = "");
// `content` in its own units, moved to (x, y) and scaled by `scale`.
std::string placed(const std::string& content, double x, double y, double scale);

// One colour stop of a gradient; offset 0..1.
struct GradientStop {
    double offset;
    Color color;
    double opacity = 1;
};

using Stop = GradientStop;

// Where a gradient's coordinates are measured: in fractions of the box of the shape it
// paints, or in the picture's own units.
enum class Space { Box, Picture };

// Paint. Each call writes its definition into `defs`, which must end up in the same picture as
// the shape that uses it (anywhere: before it or after it, among the shapes),
// and returns "url(#id)". The id is made from the definition itself: the same paint asked for
// twice is one paint, and a piece of markup keeps its paints when it is placed in any other
// picture.
std::string linearGradient(std::string& defs, double x1, double y1, double x2, double y2,
                           const std::vector<GradientStop>& stops, Space space = Space::Box);
// From `top` at the top of the shape's box to `bottom` at its bottom.
std::string verticalGradient(std::string& defs, const Color& top, const Color& bottom);
std::string radialGradient(std::string& defs, double cx, double cy, double r, const std::vector<GradientStop>& stops,
                           Space space = Space::Box);
// `tile`, width x height in picture units, repeated over the shape.
std::string pattern(std::string& defs, double width, double height, const std::string& tile);
// A soft drop shadow `dy` below what uses it, blurred by `blur`: filter="url(#id)". librsvg
// 2.54 draws no feDropShadow, so it is written as blur, offset, flood and merge.
std::string shadowFilter(std::string& defs, double dy, double blur, double opacity);
// `content` with that shadow under it.
std::string shadowed(const std::string& content, double dy = 4, double blur = 4, double opacity = 0.35);

// The "d" of an SVG path, built a step at a time: p.move(x, y).line(x, y).close().
class PathData {
public:
    PathData& move(double x, double y);
    PathData& line(double x, double y);
    PathData& quad(double cx, double cy, double x, double y);
    PathData& cubic(double c1x, double c1y, double c2x, double c2y, double x, double y);
    // The same steps measured from where the path stands.
    PathData& lineBy(double dx, double dy);
    PathData& quadBy(double cdx, double cdy, double dx, double dy);
    // An arc of an ellipse with radii rx, ry (unrotated) to (x, y): `large` goes the longer
    // way round, `clockwise` turns with the clock as seen on screen (y down).
    PathData& arc(double rx, double ry, bool large, bool clockwise, double x, double y);
    PathData& arcBy(double rx, double ry, bool large, bool clockwise, double dx, double dy);
    PathData& close();
    const std::string& str() const { return d_; }
    operator const std::string&() const { return d_; }

private:
    PathData& step(char command, std::initializer_list<double> numbers);
    std::string d_;
};

// `content`, a picture's paints and shapes, as its whole width x height SVG document.
std::string document(int width, int height, const std::string& content);

// Numbers from a fixed seed, for scattered details (clutter, windows, specks of ink) that come
// out the same in every build: a linear congruential generator modulo 2^32.
class Rng {
public:
    explicit Rng(std::uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    double unit();  // [0, 1)
    double range(double low, double high);
    int below(int count);  // 0 .. count - 1
    template <typename T>
    const T& pick(const std::vector<T>& from) {
        return from[static_cast<std::size_t>(below(static_cast<int>(from.size())))];
    }

private:
    std::uint32_t state_;
};

// A number written out compactly ("12", "12.5").
std::string num(double value);

}  // namespace art
