#pragma once

// A small toolkit for writing SVG pictures in code: shapes as strings of markup that can be
// grouped, moved and scaled, and a document that collects gradients and filters.
//
// Our house style: flat colours, a dark outline, soft shading from a gradient or a darker
// shape, and a faint drop shadow. SVG's y axis points down.

#include <string>
#include <vector>

namespace art {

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
extern const Color wood;
extern const Color steel;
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

class Document {
public:
    Document(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // Gradients and filters live in the document; each returns its "url(#id)".
    std::string verticalGradient(const Color& top, const Color& bottom);
    std::string linearGradient(double x1, double y1, double x2, double y2, const std::vector<std::pair<double, Color>>& stops);
    std::string radialGradient(const Color& inner, const Color& outer, double innerOpacity = 1, double outerOpacity = 1);
    // A soft drop shadow below what uses it: filter="url(#id)".
    std::string shadowFilter(double dx = 0, double dy = 4, double blur = 4, double opacity = 0.35);
    std::string blurFilter(double blur);

    Document& add(const std::string& markup);
    std::string str() const;

private:
    std::string nextId(const char* prefix);

    int width_;
    int height_;
    int ids_ = 0;
    std::string defs_;
    std::string body_;
};

// One colour stop of a gradient; offset 0..1.
struct GradientStop {
    double offset;
    Color color;
    double opacity = 1;
};
// The <stop> elements of a gradient.
std::string gradientStops(const std::vector<GradientStop>& stops);

// A number written out compactly ("12", "12.5").
std::string num(double value);

}  // namespace art
