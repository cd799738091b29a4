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
Color rgb(int r, int g, int b);
Color hex(const char* text);  // "#3a2f4b"

namespace palette {
extern const Color ink;       // outlines
extern const Color paper;     // warm off-white
extern const Color night;     // deep blue-purple backdrops
extern const Color gold;      // accents, titles
extern const Color red;       // alarms, "no"
extern const Color green;     // "yes", success
extern const Color steel;
// The interface: button faces and panel bodies, frames and rims (a deeper gold than `gold`),
// lettering on dark grounds, the face of moving-about buttons.
extern const Color indigo, amber, ivory, royalBlue;
// The rooms of the crime scenes, so that the ten read as one game.
extern const Color woodPale, woodLight, woodMid, woodDark, woodDeep;
extern const Color cream, linen, stone, stoneDark, concrete, brick, brickDark;
extern const Color teal, tealDark, sage, moss, leaf, leafDark, grass, sky, skyDeep, dusk;
extern const Color wine, plum, rose, rust, mustard, ochre, navy, slate, charcoal;
extern const Color brass, chrome, glass, lampLight;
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
// the shape that uses it (anywhere: before it, in a document's <defs>, or among the shapes),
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

// A whole picture: its paints and its shapes, width x height.
class Document {
public:
    Document(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // Where the picture's paints are defined.
    std::string& defs() { return defs_; }

    Document& add(const std::string& markup);
    std::string str() const;

private:
    int width_;
    int height_;
    std::string defs_;
    std::string body_;
};
// `content` as a whole width x height picture.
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
