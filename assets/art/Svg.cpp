#include "Svg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace art {

std::string num(double value) {
    char text[32];
    std::snprintf(text, sizeof(text), "%.2f", value);
    std::string s = text;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

std::string gradientStops(const std::vector<GradientStop>& stops) {
    std::string s;
    for (const GradientStop& stop : stops) {
        s += "<stop offset=\"" + num(stop.offset) + "\" stop-color=\"" + stop.color.hex() + "\"";
        if (stop.opacity < 1) s += " stop-opacity=\"" + num(stop.opacity) + "\"";
        s += "/>";
    }
    return s;
}

std::string Color::hex() const {
    char text[8];
    std::snprintf(text, sizeof(text), "#%02x%02x%02x", std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
    return text;
}

Color Color::darker(double amount) const {
    return {static_cast<int>(std::lround(r * (1 - amount))), static_cast<int>(std::lround(g * (1 - amount))),
            static_cast<int>(std::lround(b * (1 - amount)))};
}

Color Color::lighter(double amount) const {
    return {static_cast<int>(std::lround(r + (255 - r) * amount)), static_cast<int>(std::lround(g + (255 - g) * amount)),
            static_cast<int>(std::lround(b + (255 - b) * amount))};
}

Color rgb(int r, int g, int b) { return {r, g, b}; }

Color hex(const char* text) {
    const unsigned long value = std::strtoul(text + (text[0] == '#' ? 1 : 0), nullptr, 16);
    return {static_cast<int>((value >> 16) & 0xff), static_cast<int>((value >> 8) & 0xff), static_cast<int>(value & 0xff)};
}

namespace palette {
const Color ink = hex("#2a2233");
const Color paper = hex("#f4ecd8");
const Color night = hex("#1f2340");
const Color gold = hex("#f2b632");
const Color red = hex("#d94141");
const Color green = hex("#3fae5a");
const Color wood = hex("#9a6a3c");
const Color steel = hex("#8a94a6");
}  // namespace palette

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

Style Style::filledWith(const std::string& paint) {
    Style s;
    s.fill = paint;
    return s;
}

Style& Style::withStroke(const Color& color, double width) {
    stroke = color.hex();
    strokeWidth = width;
    return *this;
}

Style& Style::withOpacity(double value) {
    opacity = value;
    return *this;
}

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

std::string text(double x, double y, double size, const std::string& content, const Style& style,
                 const std::string& anchor, const std::string& weight) {
    return "<text x=\"" + num(x) + "\" y=\"" + num(y) + "\" font-family=\"Liberation Sans\" font-size=\"" + num(size) +
           "\" font-weight=\"" + weight + "\" text-anchor=\"" + anchor + "\"" + style.attributes() + ">" +
           escaped(content) + "</text>";
}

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

std::string placed(const std::string& content, double x, double y, double scale) {
    return group(content, "translate(" + num(x) + " " + num(y) + ") scale(" + num(scale) + ")");
}

Document::Document(int width, int height) : width_(width), height_(height) {}

std::string Document::nextId(const char* prefix) { return std::string(prefix) + std::to_string(++ids_); }

std::string Document::verticalGradient(const Color& top, const Color& bottom) {
    return linearGradient(0, 0, 0, 1, {{0, top}, {1, bottom}});
}

std::string Document::linearGradient(double x1, double y1, double x2, double y2,
                                     const std::vector<std::pair<double, Color>>& stops) {
    const std::string id = nextId("g");
    defs_ += "<linearGradient id=\"" + id + "\" x1=\"" + num(x1) + "\" y1=\"" + num(y1) + "\" x2=\"" + num(x2) +
             "\" y2=\"" + num(y2) + "\">";
    for (const auto& [offset, color] : stops)
        defs_ += "<stop offset=\"" + num(offset) + "\" stop-color=\"" + color.hex() + "\"/>";
    defs_ += "</linearGradient>";
    return "url(#" + id + ")";
}

std::string Document::radialGradient(const Color& inner, const Color& outer, double innerOpacity, double outerOpacity) {
    const std::string id = nextId("r");
    defs_ += "<radialGradient id=\"" + id + "\"><stop offset=\"0\" stop-color=\"" + inner.hex() + "\" stop-opacity=\"" +
             num(innerOpacity) + "\"/><stop offset=\"1\" stop-color=\"" + outer.hex() + "\" stop-opacity=\"" +
             num(outerOpacity) + "\"/></radialGradient>";
    return "url(#" + id + ")";
}

std::string Document::shadowFilter(double dx, double dy, double blur, double opacity) {
    // Blur, offset and tint of the shape's own alpha, under the shape: the long form of a
    // drop shadow, which every SVG renderer we use draws.
    const std::string id = nextId("s");
    defs_ += "<filter id=\"" + id + "\" x=\"-20%\" y=\"-20%\" width=\"140%\" height=\"140%\">"
             "<feGaussianBlur in=\"SourceAlpha\" stdDeviation=\"" + num(blur) + "\"/>"
             "<feOffset dx=\"" + num(dx) + "\" dy=\"" + num(dy) + "\" result=\"moved\"/>"
             "<feFlood flood-color=\"#000000\" flood-opacity=\"" + num(opacity) + "\"/>"
             "<feComposite in2=\"moved\" operator=\"in\" result=\"shadow\"/>"
             "<feMerge><feMergeNode in=\"shadow\"/><feMergeNode in=\"SourceGraphic\"/></feMerge></filter>";
    return "url(#" + id + ")";
}

std::string Document::blurFilter(double blur) {
    const std::string id = nextId("b");
    defs_ += "<filter id=\"" + id + "\" x=\"-50%\" y=\"-50%\" width=\"200%\" height=\"200%\"><feGaussianBlur stdDeviation=\"" +
             num(blur) + "\"/></filter>";
    return "url(#" + id + ")";
}

Document& Document::add(const std::string& markup) {
    body_ += markup;
    return *this;
}

std::string Document::str() const {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width_) + "\" height=\"" +
           std::to_string(height_) + "\" viewBox=\"0 0 " + std::to_string(width_) + " " + std::to_string(height_) +
           "\"><defs>" + defs_ + "</defs>" + body_ + "</svg>";
}

}  // namespace art
