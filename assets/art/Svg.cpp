/*
 * Builds SVG pictures as plain strings: each shape function returns one element, and callers join,
 * group and place the results until document() wraps them. Colours and styles turn into attribute
 * text, and coordinates pass through num(), so the output stays short and repeatable. Paint
 * functions work differently: they append a definition to the caller's string and return a
 * reference to it, so that string has to end up in the same picture as the shapes using the paint.
 * Apart from a random generator's state and a path under construction, nothing is remembered
 * between calls.
 */
#include "Svg.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace art {

std::string num(double value) {
    char text[32];
    std::snprintf(text, sizeof(text), "%.2f", value);
    std::string s = text;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A tiny negative such as -0.004 rounds to "-0.00" and is stripped to "-0".
    if (s == "-0") s = "0";
    return s;
}

namespace {

std::string gradientStops(const std::vector<GradientStop>& stops) {
    std::string s;
    for (const GradientStop& stop : stops) {
        s += "<stop offset=\"" + num(stop.offset) + "\" stop-color=\"" + stop.color.hex() + "\"";
        if (stop.opacity < 1) s += " stop-opacity=\"" + num(stop.opacity) + "\"";
        s += "/>";
    }
    return s;
}

// 64-bit FNV-1a: short ids that follow from what they name.
std::string digest(const std::string& text) {
    // The byte is mixed in before the multiplication, and the product wraps modulo 2^64 by design.
    // Reading the text as unsigned char keeps bytes above 127 from being sign-extended.
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    // Holds the "p", 16 hex digits and the terminator, 18 bytes in all. The letter in front
    // matters because an XML id may not start with a digit.
    char id[20];
    std::snprintf(id, sizeof(id), "p%016llx", static_cast<unsigned long long>(h));
    return id;
}

// Writes <tag id=... attributes>children</tag> into `defs` unless it is there already.
std::string define(std::string& defs, const std::string& tag, const std::string& attributes,
                   const std::string& children) {
    // Tag, attributes and children all go into the id, so a change to any of them gives a new
    // paint.
    const std::string id = digest(tag + attributes + children);
    // Only the string passed in is searched. Pieces built separately may each bring the same
    // definition, and joining them does no harm to the look, since equal ids stand for equal
    // content.
    if (defs.find("id=\"" + id + "\"") == std::string::npos)
        defs += "<" + tag + " id=\"" + id + "\"" + attributes + ">" + children + "</" + tag + ">";
    return "url(#" + id + ")";
}

// Box needs no attribute because fractions of the shape's box are SVG's default for gradients.
std::string units(Space space) { return space == Space::Picture ? " gradientUnits=\"userSpaceOnUse\"" : ""; }

}  // namespace

std::string linearGradient(std::string& defs, double x1, double y1, double x2, double y2,
                           const std::vector<GradientStop>& stops, Space space) {
    return define(defs, "linearGradient",
                  units(space) + " x1=\"" + num(x1) + "\" y1=\"" + num(y1) + "\" x2=\"" + num(x2) + "\" y2=\"" +
                      num(y2) + "\"",
                  gradientStops(stops));
}

// The line runs from (0, 0) to (0, 1) in fractions of the box, so one definition serves shapes of
// any height.
std::string verticalGradient(std::string& defs, const Color& top, const Color& bottom) {
    return linearGradient(defs, 0, 0, 0, 1, {{0, top}, {1, bottom}});
}

std::string radialGradient(std::string& defs, double cx, double cy, double r, const std::vector<GradientStop>& stops,
                           Space space) {
    return define(defs, "radialGradient",
                  units(space) + " cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" r=\"" + num(r) + "\"",
                  gradientStops(stops));
}

// The tiles are counted from the origin of the user's coordinates, not from the shape's corner, so
// neighbouring shapes in the same group share one unbroken grid.
std::string pattern(std::string& defs, double width, double height, const std::string& tile) {
    return define(defs, "pattern",
                  " width=\"" + num(width) + "\" height=\"" + num(height) + "\" patternUnits=\"userSpaceOnUse\"", tile);
}

// The filter area reaches 20% of the shape's box beyond it at the sides and top and 30% below,
// leaving more room where the shadow falls. Whatever blur or offset pushes past that is cut off.
// Steps without an `in` take the result of the step before, so their order matters.
std::string shadowFilter(std::string& defs, double dy, double blur, double opacity) {
    // Blur, offset and tint of the shape's own alpha, merged under the shape.
    return define(defs, "filter", " x=\"-20%\" y=\"-20%\" width=\"140%\" height=\"150%\"",
                  "<feGaussianBlur in=\"SourceAlpha\" stdDeviation=\"" + num(blur) + "\"/><feOffset dy=\"" + num(dy) +
                      "\" result=\"moved\"/><feFlood flood-color=\"#000000\" flood-opacity=\"" + num(opacity) +
                      "\"/><feComposite in2=\"moved\" operator=\"in\"/><feMerge><feMergeNode/><feMergeNode "
                      "in=\"SourceGraphic\"/></feMerge>");
}

// The filter's definition is returned in front of the group, so the result can be put into any
// picture without a separate string for paints.
std::string shadowed(const std::string& content, double dy, double blur, double opacity) {
    std::string defs;
    const std::string filter = shadowFilter(defs, dy, blur, opacity);
    return defs + group(content, "", "filter=\"" + filter + "\"");
}

// Writes the letter directly against its first number and spaces between the rest, as in "M10 20
// L30 40". Returning the path itself is what allows the steps to be chained.
PathData& PathData::step(char command, std::initializer_list<double> numbers) {
    if (!d_.empty()) d_ += ' ';
    d_ += command;
    bool first = true;
    for (double n : numbers) {
        if (!first) d_ += ' ';
        d_ += num(n);
        first = false;
    }
    return *this;
}

PathData& PathData::move(double x, double y) { return step('M', {x, y}); }
PathData& PathData::line(double x, double y) { return step('L', {x, y}); }
PathData& PathData::quad(double cx, double cy, double x, double y) { return step('Q', {cx, cy, x, y}); }
PathData& PathData::cubic(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    return step('C', {c1x, c1y, c2x, c2y, x, y});
}
// Small letters are SVG's relative commands, capitals the absolute ones.
PathData& PathData::lineBy(double dx, double dy) { return step('l', {dx, dy}); }
PathData& PathData::quadBy(double cdx, double cdy, double dx, double dy) { return step('q', {cdx, cdy, dx, dy}); }
// The 0 is the ellipse's rotation, and the two flags must be written as 1 or 0. Since y points
// down, a sweep flag of 1 turns clockwise on screen.
PathData& PathData::arc(double rx, double ry, bool large, bool clockwise, double x, double y) {
    return step('A', {rx, ry, 0, large ? 1.0 : 0.0, clockwise ? 1.0 : 0.0, x, y});
}
PathData& PathData::arcBy(double rx, double ry, bool large, bool clockwise, double dx, double dy) {
    return step('a', {rx, ry, 0, large ? 1.0 : 0.0, clockwise ? 1.0 : 0.0, dx, dy});
}
PathData& PathData::close() { return step('Z', {}); }

// The state wraps modulo 2^32. The low 8 bits are dropped because they repeat soonest in such a
// generator, and the 24 left are divided by 2^24, so the result stays below 1. Changing a
// constant, or adding a draw in the middle of a sequence, shifts all details that follow.
double Rng::unit() {
    state_ = state_ * 1664525u + 1013904223u;
    return (state_ >> 8) / 16777216.0;
}

double Rng::range(double low, double high) { return low + (high - low) * unit(); }

// `count` must be at least 1: with 0 the result is -1, which pick() would use as an index. With 5,
// a unit() of 0.99 gives 4.
int Rng::below(int count) { return std::min(count - 1, static_cast<int>(unit() * count)); }

// The buffer fits exactly "#", six digits and the terminator. Clamping keeps each channel to two
// digits; 300 would otherwise print as three.
std::string Color::hex() const {
    char text[8];
    std::snprintf(text, sizeof(text), "#%02x%02x%02x", std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
    return text;
}

// Scales each channel towards 0 and rounds: 200 darkened by 0.25 is 150.
Color Color::darker(double amount) const {
    return {static_cast<int>(std::lround(r * (1 - amount))), static_cast<int>(std::lround(g * (1 - amount))),
            static_cast<int>(std::lround(b * (1 - amount)))};
}

// Moves each channel by a share of its distance to 255: 200 lightened by 0.2 is 211.
Color Color::lighter(double amount) const {
    return {static_cast<int>(std::lround(r + (255 - r) * amount)), static_cast<int>(std::lround(g + (255 - g) * amount)),
            static_cast<int>(std::lround(b + (255 - b) * amount))};
}

Style Style::filled(const Color& fill) {
    Style s;
    s.fill = fill.hex();
    return s;
}

Style Style::outlined(const Color& fill, double width) {
    Style s;
    s.fill = fill.hex();
    s.stroke = palette::ink.hex();
    s.strokeWidth = width;
    return s;
}

// The text is used as the fill unchanged, which lets the result of a gradient or pattern function
// serve as a paint.
Style Style::filledWith(const std::string& paint) {
    Style s;
    s.fill = paint;
    return s;
}

// Changes this style and returns a reference to it. On a temporary, the result has to be used in
// the same expression or copied.
Style& Style::withStroke(const Color& color, double width) {
    stroke = color.hex();
    strokeWidth = width;
    return *this;
}

Style& Style::withOpacity(double value) {
    opacity = value;
    return *this;
}

// Starts with a space so that it can follow the element's last attribute. An outline needs both a
// colour and a width above 0, and values equal to SVG's defaults are left out. The opacity applies
// to the whole shape, outline included.
std::string Style::attributes() const {
    std::string a = " fill=\"" + fill + "\"";
    if (stroke != "none" && strokeWidth > 0) {
        a += " stroke=\"" + stroke + "\" stroke-width=\"" + num(strokeWidth) + "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
    }
    if (opacity < 1) a += " opacity=\"" + num(opacity) + "\"";
    if (!extra.empty()) a += " " + extra;
    return a;
}

std::string rect(double x, double y, double w, double h, const Style& style, double radius) {
    std::string r = "<rect x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) + "\" height=\"" + num(h) + "\"";
    // With only rx given, SVG uses the same radius for ry, so the corners are round.
    if (radius > 0) r += " rx=\"" + num(radius) + "\"";
    return r + style.attributes() + "/>";
}

std::string circle(double cx, double cy, double r, const Style& style) {
    return "<circle cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" r=\"" + num(r) + "\"" + style.attributes() + "/>";
}

std::string ellipse(double cx, double cy, double rx, double ry, const Style& style) {
    return "<ellipse cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" rx=\"" + num(rx) + "\" ry=\"" + num(ry) + "\"" +
           style.attributes() + "/>";
}

std::string line(double x1, double y1, double x2, double y2, const Color& color, double width) {
    return "<line x1=\"" + num(x1) + "\" y1=\"" + num(y1) + "\" x2=\"" + num(x2) + "\" y2=\"" + num(y2) +
           "\" stroke=\"" + color.hex() + "\" stroke-width=\"" + num(width) + "\" stroke-linecap=\"round\"/>";
}

// SVG joins the last point to the first, so callers need not repeat it.
std::string polygon(const std::vector<std::pair<double, double>>& points, const Style& style) {
    std::string p;
    for (const auto& [x, y] : points) {
        if (!p.empty()) p += ' ';
        p += num(x) + "," + num(y);
    }
    return "<polygon points=\"" + p + "\"" + style.attributes() + "/>";
}

std::string path(const std::string& d, const Style& style) { return "<path d=\"" + d + "\"" + style.attributes() + "/>"; }

namespace {
// The one place where the inked shapes choose between outline and none; an `edge` of 0 or less
// gives a plain fill.
Style inkedStyle(const Color& fill, double edge) { return edge > 0 ? Style::outlined(fill, edge) : Style::filled(fill); }
}  // namespace

std::string inkedRect(double x, double y, double w, double h, const Color& fill, double edge, double radius) {
    return rect(x, y, w, h, inkedStyle(fill, edge), radius);
}

std::string inkedCircle(double cx, double cy, double r, const Color& fill, double edge) {
    return circle(cx, cy, r, inkedStyle(fill, edge));
}

std::string inkedEllipse(double cx, double cy, double rx, double ry, const Color& fill, double edge) {
    return ellipse(cx, cy, rx, ry, inkedStyle(fill, edge));
}

std::string inkedPolygon(const Points& points, const Color& fill, double edge) { return polygon(points, inkedStyle(fill, edge)); }

std::string inkedPath(const std::string& d, const Color& fill, double edge) { return path(d, inkedStyle(fill, edge)); }

std::string flatRect(double x, double y, double w, double h, const Color& fill, double opacity, double radius) {
    return rect(x, y, w, h, Style::filled(fill).withOpacity(opacity), radius);
}

std::string flatPolygon(const Points& points, const Color& fill, double opacity) {
    return polygon(points, Style::filled(fill).withOpacity(opacity));
}

std::string flatPath(const std::string& d, const Color& fill, double opacity) {
    return path(d, Style::filled(fill).withOpacity(opacity));
}

// The shadows' colour: a warm near-black.
constexpr Color kShadow = rgb(20, 12, 24);

std::string shadowOval(double cx, double cy, double rx, double ry, double opacity) {
    return ellipse(cx, cy, rx, ry, Style::filled(kShadow).withOpacity(opacity));
}

std::string shadowShape(const Points& points, double opacity) { return polygon(points, Style::filled(kShadow).withOpacity(opacity)); }

std::string polyline(const Points& points, const Color& color, double width) {
    std::string p;
    for (const auto& [x, y] : points) {
        if (!p.empty()) p += ' ';
        p += num(x) + "," + num(y);
    }
    // The fill is switched off explicitly, because SVG would otherwise fill the area under the
    // open line with black.
    return "<polyline points=\"" + p + "\" fill=\"none\" stroke=\"" + color.hex() + "\" stroke-width=\"" + num(width) +
           "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"/>";
}

namespace {
// One pass over the original text, so the "&" of a fresh "&lt;" is not escaped again. Callers pass
// plain text; text escaped beforehand would show its codes. Bytes of UTF-8 letters pass through
// unchanged.
std::string escaped(const std::string& content) {
    std::string out;
    for (char c : content) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}
}  // namespace

// `y` is the baseline, not the top, and `anchor` decides which part of the text sits at `x`. Only
// `content` is escaped.
std::string text(double x, double y, double size, const std::string& content, const Style& style,
                 const std::string& anchor, const std::string& weight) {
    return "<text x=\"" + num(x) + "\" y=\"" + num(y) + "\" font-family=\"Liberation Sans\" font-size=\"" + num(size) +
           "\" font-weight=\"" + weight + "\" text-anchor=\"" + anchor + "\"" + style.attributes() + ">" +
           escaped(content) + "</text>";
}

// The outlined copy goes first so that the fill covers the inner half of its stroke. At size 20
// the stroke is 2.8 wide and 1.4 shows around the letters; below about size 14 the minimum of 2
// applies.
std::string title(double x, double y, double size, const std::string& content, const Color& fill, const Color& outline) {
    Style under = Style::filled(outline);
    under.stroke = outline.hex();
    under.strokeWidth = std::max(2.0, size * 0.14);
    return text(x, y, size, content, under) + text(x, y, size, content, Style::filled(fill));
}

std::string group(const std::string& content, const std::string& transform, const std::string& extra) {
    std::string g = "<g";
    if (!transform.empty()) g += " transform=\"" + transform + "\"";
    if (!extra.empty()) g += " " + extra;
    return g + ">" + content + "</g>";
}

// SVG applies the scale first and the move second, so x and y are not scaled themselves. At scale
// 2 and (100, 50), the point (10, 10) lands on (120, 70).
std::string placed(const std::string& content, double x, double y, double scale) {
    return group(content, "translate(" + num(x) + " " + num(y) + ") scale(" + num(scale) + ")");
}

// The viewBox equals the size, so one unit is one pixel. Definitions stay among the shapes in
// `content`, and references find them there.
std::string document(int width, int height, const std::string& content) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
           std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) + " " + std::to_string(height) +
           "\"><defs></defs>" + content + "</svg>";
}

}  // namespace art
