/*
 * Builds the interface's controls and icons as strings of SVG, and measures the words that go on
 * them. The drawing functions turn positions, sizes and colours into shapes listed from back to
 * front, since later shapes paint over earlier ones; where a gradient is needed, its definition
 * collects in a local `defs` string that is returned along with the shapes. Measuring and drawing
 * share helpers so that they agree: outlineOf and depthOf serve both lettering and its ascent and
 * descent, and pillButton takes its face from pillButtonFace. The font cached in textWidth is the
 * only thing built on first use and kept between calls.
 */
#include "InterfaceKit.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace art::ui {


namespace {

const Color kLight = palette::ivory;

// The outline is in the icon's own units, so it shrinks with the picture: placed at scale 0.34, as
// on the strip's round buttons, 6 units come out about 2 px wide.
Style outlinedIcon(const Color& fill = kLight) { return Style::outlined(fill, 6); }

// A stroke drawn twice, wide in ink and narrower in `colour`: a line with the house outline.
std::string outlinedStroke(const std::string& d, const Color& colour, double width, double outline = 6) {
    Style under;
    under.stroke = palette::ink.hex();
    // A stroke lies half on each side of its path, so the ink needs the outline twice over to show
    // it once along each edge: width 15 with outline 6 gives 27 units of ink under 15 of colour.
    under.strokeWidth = width + outline * 2;
    Style over;
    over.stroke = colour.hex();
    over.strokeWidth = width;
    return path(d, under) + path(d, over);
}

// Angles start at the right and, because y grows downwards, turn clockwise on screen: 0 is right,
// 90 is the bottom and -90 the top. The callers rely on this for the direction of their points and
// arcs.
std::pair<double, double> onCircle(double cx, double cy, double r, double degrees) {
    const double a = degrees * kPi / 180;
    return {cx + r * std::cos(a), cy + r * std::sin(a)};
}

// An "x y" pair ready to follow a path letter such as M or L.
std::string point(const std::pair<double, double>& p) { return num(p.first) + " " + num(p.second); }

}  // namespace

double textWidth(const std::string& content, double size) {
    // The advances of the face the pictures' text is drawn in, from the font file itself,
    // measured once at 1000 px without hinting, so that widths scale exactly with the size.
    static cairo_scaled_font_t* const font = [] {
        // The family, slant and weight have to match the face the text is drawn in, or fitted
        // words would no longer fit. Both sizes below scale linearly from this one measurement.
        cairo_font_face_t* face = cairo_toy_font_face_create("Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_matrix_t scale;
        cairo_matrix_init_scale(&scale, 1000, 1000);
        cairo_matrix_t identity;
        cairo_matrix_init_identity(&identity);
        cairo_font_options_t* options = cairo_font_options_create();
        // Hinted metrics would round each advance to whole units, and those rounding errors would
        // then be scaled along with the width.
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_scaled_font_t* made = cairo_scaled_font_create(face, &scale, &identity, options);
        // The scaled font keeps what it needs of the options and the face, so both can be released
        // here. The scaled font itself stays alive for the rest of the program.
        cairo_font_options_destroy(options);
        cairo_font_face_destroy(face);
        return made;
    }();
    cairo_text_extents_t extents;
    cairo_scaled_font_text_extents(font, content.c_str(), &extents);
    // The advance, unlike the width of the ink, counts spaces at the ends and the side bearings.
    // An advance of 2500 at 1000 px becomes 50 px at size 20.
    return extents.x_advance * size / 1000;
}

// Width grows in direct proportion to size, so one division gives the exact answer without a
// search: words 200 px wide at size 20 fit into 150 px at size 15. Empty content measures 0 and
// keeps its size, so for a width of 0 or more the division never meets a zero.
double fittedSize(const std::string& content, double size, double width) {
    const double natural = textWidth(content, size);
    return natural <= width ? size : size * width / natural;
}

namespace {

// Zero or less means "in proportion", so a Lettering can't ask for no outline this way. The floor
// keeps small words readable: size 40 gets 6.4 px, while size 15 would get 2.4 and is raised to 3.
// depthOf works the same way, with 8% of the size and a floor of 2 px.
double outlineOf(double size, const Lettering& look) { return look.outlineWidth > 0 ? look.outlineWidth : std::max(3.0, size * 0.16); }
double depthOf(double size, const Lettering& look) { return look.depth > 0 ? look.depth : std::max(2.0, size * 0.08); }

// The height of Liberation Sans Bold's capital letters, in ems.
constexpr double kCapHeight = 0.729;

}  // namespace

// Only the outer half of the outline's stroke sticks out beyond the letters, hence the division by
// two. At size 40 with the default look this is 29.16 + 3.2 = 32.36 px.
double letteringAscent(double size, const Lettering& look) { return size * kCapHeight + outlineOf(size, look) / 2; }
// The lowest ink belongs to the copy shifted down by the depth, plus its half outline: 3.2 + 3.2 =
// 6.4 px at size 40. Letters that hang below the baseline are not allowed for, so words measured
// this way should be in capitals.
double letteringDescent(double size, const Lettering& look) { return depthOf(size, look) + outlineOf(size, look) / 2; }

std::string lettering(double x, double y, double size, const std::string& content, const Lettering& look) {
    const double outline = outlineOf(size, look);
    const double depth = depthOf(size, look);
    std::string defs;
    const std::string fill = linearGradient(defs, 0, 0.15, 0, 0.95, {{0, look.top}, {1, look.bottom}});
    Style edge = Style::filled(look.outline);
    edge.withStroke(look.outline, outline);
    // The order matters: the shifted copy first, then the outlined letters, then the gradient
    // fill. The fill comes last because the outline's stroke also runs inwards and would otherwise
    // thin the letters.
    return defs + text(x, y + depth, size, content, edge, look.anchor) + text(x, y, size, content, edge, look.anchor) +
           text(x, y, size, content, Style::filledWith(fill), look.anchor);
}

std::string caption(double x, double y, double size, const std::string& content, const Color& fill,
                    const Color& outline, const std::string& anchor) {
    Style edge = Style::filled(outline);
    // Relatively heavier than lettering's outline, because captions are small: size 13 gets 2.86
    // px. As above, the plain fill goes over it to restore the letters' full weight.
    edge.withStroke(outline, std::max(2.0, size * 0.22));
    return text(x, y, size, content, edge, anchor) + text(x, y, size, content, Style::filled(fill), anchor);
}

// The under-shape has the face's full size and is only moved down, so the pill reaches `depth`
// below the given box and callers must leave room for it. A depth of 0 leaves it out, which
// pillButton uses because it draws its own base.
std::string pill(double x, double y, double w, double h, const Color& face, double radius, double depth) {
    std::string defs;
    const std::string body = linearGradient(defs, 0, 0, 0, 1, {{0, face.lighter(0.28)}, {0.55, face}, {1, face.darker(0.18)}});
    const std::string gloss = linearGradient(defs, 0, 0, 0, 1, {{0, hex("#ffffff"), 0.55}, {1, hex("#ffffff"), 0}});
    // Limited by the width so that a narrow pill keeps its gloss: at w 40 and radius 20 the inset
    // is 8 rather than 12, leaving 24 px. The gloss's own corner radius is capped at half its
    // height, 0.21 of h.
    const double glossInset = std::min(radius * 0.6, w * 0.2);
    const std::string base = depth > 0 ? rect(x, y + depth, w, h, Style::outlined(face.darker(0.5), 3), radius) : "";
    return defs + base + rect(x, y, w, h, Style::filledWith(body).withStroke(palette::ink, 3), radius) +
           rect(x + glossInset, y + 3.5, w - glossInset * 2, h * 0.42, Style::filledWith(gloss),
                std::min(radius * 0.8, h * 0.21));
}

// Here, unlike in pill, the box includes the depth: rim and base are both h - depth tall, and the
// base's lower edge lands on the bottom of the box.
std::string pillButton(double x, double y, double w, double h, const Color& face, double radius, double depth,
                       double rim) {
    std::string defs;
    const std::string brass = linearGradient(defs, 0, 0, 0, 1, {{0, hex("#ffe49a")}, {0.5, palette::gold}, {1, palette::amber}});
    const double faceH = h - depth;
    const Label inner = pillButtonFace(x, y, w, h, radius, depth, rim);
    return defs + rect(x, y + depth, w, faceH, Style::filled(palette::ink), radius) +
           rect(x, y, w, faceH, Style::filledWith(brass).withStroke(palette::ink, 2.5), radius) +
           pill(inner.x, inner.y, inner.w, inner.h, face, inner.radius, 0);
}

// Keeping this separate lets words be placed on exactly the face that gets drawn. For h 60, depth
// 5, rim 4 and radius 20, the face is 47 tall with radius 16, so its corners run parallel to the
// rim's. The box must be larger than the rim and depth together, since w and h are not clamped.
Label pillButtonFace(double x, double y, double w, double h, double radius, double depth, double rim) {
    Label face;
    face.x = x + rim;
    face.y = y + rim;
    face.w = w - rim * 2;
    face.h = h - depth - rim * 2;
    face.radius = std::max(2.0, radius - rim);
    return face;
}

double freeWidth(const Label& face, double top, double bottom, double margin) {
    // The face shrunk by the margin is a rounded box again, its corners `margin` less round.
    const double y0 = face.y + margin, y1 = face.y + face.h - margin, w = face.w - margin * 2;
    // A margin larger than the corner radius leaves square corners, and a radius can't exceed half
    // of either side.
    const double r = std::max(0.0, std::min({face.radius - margin, (y1 - y0) / 2, w / 2}));
    if (top < y0 || bottom > y1) return 0;
    const double beyond = std::max({0.0, y0 + r - top, bottom - (y1 - r)});  // into a corner's height
    // Given the check above, this is the case of ink that just touches the top or bottom limit of
    // a rounded face; it counts as not fitting. It also keeps the square root's argument positive.
    if (beyond >= r && r > 0) return 0;
    // The corner is a quarter circle, so Pythagoras gives how far it has come in at that height.
    // For a face 192 x 47 with radius 16 and margin 4, w is 184 and r is 12; ink from 8 to 39 px
    // below the face's top goes 8 into the corners, the inset is 12 - sqrt(144 - 64) = 3.06, and
    // 177.9 px remain.
    const double inset = r - std::sqrt(r * r - beyond * beyond);
    return std::max(0.0, w - inset * 2);
}

// The under-shape sits 7% of r lower, so the button reaches about 1.07 r below its centre, plus
// outlines above and at the sides. The gloss spans 0.66 r to 0.06 r above the centre, which keeps
// it inside the 0.8 r face.
std::string roundButton(double cx, double cy, double r, const Color& face) {
    std::string defs;
    const std::string rim = linearGradient(defs, 0, 0, 0, 1, {{0, hex("#ffe49a")}, {0.5, palette::gold}, {1, palette::amber}});
    const std::string body = linearGradient(defs, 0, 0, 0, 1, {{0, face.lighter(0.3)}, {0.6, face}, {1, face.darker(0.3)}});
    const std::string gloss = linearGradient(defs, 0, 0, 0, 1, {{0, hex("#ffffff"), 0.55}, {1, hex("#ffffff"), 0}});
    return defs + circle(cx, cy + r * 0.07, r, Style::filled(palette::ink)) +
           circle(cx, cy, r, Style::filledWith(rim).withStroke(palette::ink, 2.5)) +
           circle(cx, cy, r * 0.80, Style::filledWith(body).withStroke(palette::ink, 1.6)) +
           ellipse(cx, cy - r * 0.36, r * 0.52, r * 0.3, Style::filledWith(gloss));
}

std::string panel(double x, double y, double w, double h, double radius) {
    std::string defs;
    const std::string frame = linearGradient(defs, 0, 0, 0, 1, {{0, hex("#ffe39a")}, {0.18, palette::gold}, {0.8, palette::amber}, {1, hex("#9c6512")}});
    const std::string body = linearGradient(defs, 0, 0, 0, 1, {{0, hex("#343a86")}, {0.55, palette::indigo}, {1, hex("#191a3f")}});
    // A faint pattern of small diamonds, like the paper of an official form.
    // A faint pattern of small diamonds, like the paper of an official form.
    const std::string diamonds =
        pattern(defs, 22, 22, polygon({{11, 5}, {17, 11}, {11, 17}, {5, 11}}, Style::filled(hex("#ffffff")).withOpacity(0.035)));
    const double frameWidth = 11;
    std::string markup = rect(x, y, w, h, Style::filledWith(frame).withStroke(palette::ink, 4), radius);
    markup += rect(x + frameWidth, y + frameWidth, w - frameWidth * 2, h - frameWidth * 2,
                   Style::filledWith(body).withStroke(palette::ink, 3), radius - frameWidth * 0.6);
    // The body's box again, because a shape takes one fill: the gradient lies below and the nearly
    // transparent pattern on top.
    markup += rect(x + frameWidth, y + frameWidth, w - frameWidth * 2, h - frameWidth * 2,
                   Style::filledWith(diamonds), radius - frameWidth * 0.6);
    Style thin;
    thin.stroke = palette::gold.hex();
    thin.strokeWidth = 1.5;
    thin.opacity = 0.45;
    markup += rect(x + frameWidth + 7, y + frameWidth + 7, w - frameWidth * 2 - 14, h - frameWidth * 2 - 14, thin,
                   std::max(4.0, radius - frameWidth - 5));
    // Rivets in the frame's corners.
    const double inset = frameWidth * 0.5 + radius * 0.3;
    // A rounded corner's arc crosses the diagonal about 0.29 of its radius in from both sides, so
    // 0.3 of the radius plus half the frame's width puts each rivet in the middle of the brass:
    // 13.3 px for radius 26.
    for (const auto& [rx, ry] : std::vector<std::pair<double, double>>{
             {x + inset, y + inset}, {x + w - inset, y + inset}, {x + inset, y + h - inset}, {x + w - inset, y + h - inset}}) {
        markup += circle(rx, ry, 3.4, Style::outlined(hex("#ffe9b0"), 1.5));
    }
    return defs + shadowed(markup, 8, 8, 0.45);
}

// Only the band is `w` wide. The tails add 1.05 h at each end and hang 0.32 h lower, so a 300 x 60
// ribbon covers 426 px across and reaches 19.2 px below the band.
std::string ribbon(double cx, double cy, double w, double h, const Color& colour) {
    const double x0 = cx - w / 2;
    const double x1 = cx + w / 2;
    const double y0 = cy - h / 2;
    const double y1 = cy + h / 2;
    const double drop = h * 0.32;
    const double tail = h * 1.05;
    const double under = h * 0.45;
    const double notch = h * 0.38;
    std::string defs;
    const std::string band = linearGradient(defs, 0, 0, 0, 1, {{0, colour.lighter(0.22)}, {0.5, colour}, {1, colour.darker(0.2)}});
    std::string markup;
    // Left end, then right: `side` mirrors every horizontal offset. The tails are drawn before the
    // band so that it hides their inner ends.
    for (int side : {-1, 1}) {
        const double edge = side < 0 ? x0 : x1;
        const double outer = edge + side * tail;
        const double inner = edge - side * under;
        markup += polygon({{inner, y0 + drop}, {outer, y0 + drop}, {outer - side * notch, (y0 + y1) / 2 + drop},
                           {outer, y1 + drop}, {inner, y1 + drop}},
                          Style::outlined(colour.darker(0.3), 3));
        // The fold behind the band's end: two triangles that share a diagonal and together fill
        // the strip between the band's lower edge and the tail's, darkest of all so that it reads
        // as shade.
        markup += polygon({{edge, y1}, {inner, y1}, {inner, y1 + drop}}, Style::filled(colour.darker(0.55)));
        markup += polygon({{edge, y1}, {inner, y1 + drop}, {edge, y1 + drop}}, Style::outlined(colour.darker(0.55), 2));
    }
    markup += rect(x0, y0, w, h, Style::filledWith(band).withStroke(palette::ink, 3.5), 4);
    markup += line(x0 + 8, y0 + 5, x1 - 8, y0 + 5, colour.lighter(0.45), 2);
    markup += line(x0 + 8, y1 - 5, x1 - 8, y1 - 5, colour.darker(0.3), 2);
    return defs + markup;
}

std::string inset(double x, double y, double w, double h, double radius) {
    std::string defs;
    const std::string fill = verticalGradient(defs, hex("#0b0c1f"), hex("#23275a"));
    // The pale copy 1.5 px lower leaves a lit lip along the bottom edge. With the fill darkest at
    // the top, the field looks sunken rather than raised.
    return defs + rect(x, y + 1.5, w, h, Style::filled(hex("#ffffff")).withOpacity(0.22), radius) +
           rect(x, y, w, h, Style::filledWith(fill).withStroke(palette::ink, 2), radius);
}

std::string star(double cx, double cy, double outer, double inner, const Style& style, double turnDegrees) {
    std::vector<std::pair<double, double>> points;
    // Ten corners 36 degrees apart, alternating between the two radii and starting straight up. A
    // positive turn is clockwise.
    for (int i = 0; i < 10; ++i) points.push_back(onCircle(cx, cy, i % 2 == 0 ? outer : inner, -90 + turnDegrees + i * 36));
    return polygon(points, style);
}

std::string rays(double cx, double cy, double radius, int count, const Color& colour, double opacity) {
    std::string defs;
    // The gradient is laid out in picture coordinates round the rays' own centre and reaches zero
    // opacity at `radius`, so the straight outer ends of the wedges fade away unseen.
    const std::string fill = radialGradient(defs, cx, cy, radius,
                                            {{0, colour, opacity}, {0.35, colour, opacity * 0.7}, {1, colour, 0}}, Space::Picture);
    std::string wedges;
    const double step = 360.0 / count;
    for (int i = 0; i < count; ++i) {
        const double a = i * step;
        // Each wedge fills 0.44 of its step: with 12 rays, 13.2 degrees of light and 16.8 of gap.
        // All of them form one path, so they share a single fill.
        wedges += "M" + num(cx) + " " + num(cy) + " L" + point(onCircle(cx, cy, radius, a - step * 0.22)) + " L" +
                  point(onCircle(cx, cy, radius, a + step * 0.22)) + " Z ";
    }
    return defs + path(wedges, Style::filledWith(fill));
}

namespace icon {

std::string gear() {
    std::string d;
    const int teeth = 8;
    for (int i = 0; i < teeth; ++i) {
        const double a = i * 360.0 / teeth;
        // `half` holds the whole pitch of 45 degrees, and the factors below are fractions of it: a
        // tooth is 12.15 degrees to either side at its foot (radius 31) and 7.65 at its tip
        // (radius 43).
        const double half = 360.0 / teeth;
        const auto p = [&](double r, double degrees) { return point(onCircle(50, 50, r, degrees)); };
        d += (i == 0 ? "M" : "L") + p(31, a - half * 0.5) + " L" + p(31, a - half * 0.27) + " L" + p(43, a - half * 0.17) +
             " L" + p(43, a + half * 0.17) + " L" + p(31, a + half * 0.27) + " ";
    }
    // The hole takes two half circles, because an SVG arc whose ends coincide draws nothing. The
    // even-odd rule set below makes it a hole whichever way it winds.
    d += "Z M62 50 A12 12 0 1 0 38 50 A12 12 0 1 0 62 50 Z";
    Style style = outlinedIcon();
    style.extra = "fill-rule=\"evenodd\"";
    return path(d, style);
}

std::string house() {
    // The chimney comes first so that the roof covers its foot.
    return rect(64, 16, 11, 22, outlinedIcon(), 2) +
           path("M50 13 L90 47 L80 47 L80 86 L20 86 L20 47 L10 47 Z", outlinedIcon()) +
           path("M41 86 L41 66 Q41 59 50 59 Q59 59 59 66 L59 86 Z", Style::filled(palette::ink));
}

std::string pause() { return rect(24, 18, 19, 64, outlinedIcon(), 5) + rect(57, 18, 19, 64, outlinedIcon(), 5); }

std::string speaker(bool on) {
    std::string markup = path("M12 38 L30 38 L52 17 L52 83 L30 62 L12 62 Z", outlinedIcon());
    if (on) {
        markup += outlinedStroke("M64 36 Q72 50 64 64", kLight, 7, 4.5);
        markup += outlinedStroke("M74 25 Q90 50 74 75", kLight, 7, 4.5);
    } else {
        markup += outlinedStroke("M64 36 L88 64", hex("#ff8a7a"), 8, 4.5);
        markup += outlinedStroke("M88 36 L64 64", hex("#ff8a7a"), 8, 4.5);
    }
    return markup;
}

std::string play() { return path("M32 17 L84 50 L32 83 Z", outlinedIcon()); }

std::string restart() {
    const double cx = 50;
    const double cy = 53;
    const double r = 28;
    const double start = -10;
    const double end = 258;
    const auto from = onCircle(cx, cy, r, start);
    const auto to = onCircle(cx, cy, r, end);
    // The flags ask for the long way round, clockwise. The sweep is 268 degrees; if start and end
    // were brought within 180 of each other, the first flag would have to become 0.
    const std::string arc = "M" + point(from) + " A" + num(r) + " " + num(r) + " 0 1 1 " + point(to);
    // The head points along the circle at its end, the way the arrow turns.
    const double a = end * kPi / 180;
    // The derivative of the circle's position by angle, so a unit vector along the direction of
    // travel; `out` is the matching one away from the centre.
    const std::pair<double, double> along{-std::sin(a), std::cos(a)};
    const std::pair<double, double> out{std::cos(a), std::sin(a)};
    const auto at = [&](double forward, double outward) {
        return std::pair<double, double>{to.first + along.first * forward + out.first * outward,
                                         to.second + along.second * forward + out.second * outward};
    };
    // The head's base lies 4 units behind the arc's end, covering the blunt end of the stroke, and
    // spreads 19 to each side against the outlined stroke's 12. Its tip is 20 ahead, at about
    // (63.7, 21.5).
    return outlinedStroke(arc, kLight, 12) + polygon({at(20, 0), at(-4, 19), at(-4, -19)}, outlinedIcon());
}

std::string arrow(bool right) {
    std::vector<std::pair<double, double>> points = {{12, 37}, {50, 37}, {50, 15}, {90, 50}, {50, 85}, {50, 63}, {12, 63}};
    // Mirrored within the 100-unit box, so the tip moves from x 90 to 10 and the tail from 12 to
    // 88.
    if (!right)
        for (auto& p : points) p.first = 100 - p.first;
    return polygon(points, outlinedIcon());
}

std::string check() { return outlinedStroke("M20 52 L41 72 L81 27", kLight, 15); }

std::string cross() { return outlinedStroke("M27 27 L73 73 M73 27 L27 73", kLight, 15); }

std::string clock() {
    std::string markup = circle(50, 50, 40, outlinedIcon());
    for (int i = 0; i < 12; ++i) {
        // Twelve marks 30 degrees apart, all starting at radius 33; every third one is longer and
        // thicker.
        const auto a = onCircle(50, 50, 33, i * 30);
        const auto b = onCircle(50, 50, i % 3 == 0 ? 26 : 29, i * 30);
        markup += line(a.first, a.second, b.first, b.second, palette::ink, i % 3 == 0 ? 5 : 3);
    }
    markup += line(50, 50, 50, 25, palette::ink, 6) + line(50, 50, 67, 58, palette::ink, 6);
    return markup + circle(50, 50, 5, Style::filled(palette::red));
}

std::string bulb() {
    std::string defs;
    const std::string glass = radialGradient(defs, 0.4, 0.35, 0.7, {{0, hex("#fffbe0")}, {0.5, hex("#ffe066")}, {1, palette::gold}});
    return defs + path("M50 8 C72 8 84 24 84 42 C84 56 74 63 68 72 L32 72 C26 63 16 56 16 42 C16 24 28 8 50 8 Z",
                       Style::filledWith(glass).withStroke(palette::ink, 6)) +
           rect(33, 70, 34, 20, Style::outlined(palette::steel.lighter(0.3), 5), 4) +
           line(35, 80, 65, 80, palette::ink, 3) + path("M42 92 L58 92 L54 97 L46 97 Z", Style::outlined(palette::ink, 3)) +
           path("M34 30 Q38 20 48 18", [] {
               Style s;
               s.stroke = "#ffffff";
               s.strokeWidth = 6;
               return s;
           }());
}

// The `ui::` is needed because inside this namespace the plain name finds this function and hides
// the drawing one. The centre is at 53 because a five-pointed star reaches less far down than up:
// its ink-free outline runs from y 8 to about 89.
std::string star() {
    std::string defs;
    const std::string fill = verticalGradient(defs, hex("#fff1a8"), palette::gold);
    return defs + ui::star(50, 53, 45, 20, Style::filledWith(fill).withStroke(palette::ink, 6));
}

std::string handcuffs() {
    const Color metal = hex("#dfe4ee");
    const auto ring = [](double width, const std::string& colour) {
        Style s;
        s.stroke = colour;
        s.strokeWidth = width;
        return s;
    };
    std::string markup;
    // The chain between the two cuffs, two links.
    markup += group(ellipse(0, 0, 8, 5, ring(9, palette::ink.hex())) + ellipse(0, 0, 8, 5, ring(4, metal.hex())),
                    "translate(44 50) rotate(-40)");
    markup += group(ellipse(0, 0, 8, 5, ring(9, palette::ink.hex())) + ellipse(0, 0, 8, 5, ring(4, metal.hex())),
                    "translate(56 44) rotate(-40)");
    for (const auto& [cx, cy] : std::vector<std::pair<double, double>>{{27, 67}, {73, 31}}) {
        // The ink spans radii 10.5 to 29.5 and the metal 15 to 25, leaving 4.5 units of outline
        // inside and out. The cuffs go over the ends of the chain, and the locks over both.
        markup += circle(cx, cy, 20, ring(19, palette::ink.hex())) + circle(cx, cy, 20, ring(10, metal.hex()));
        markup += path("M" + num(cx - 20) + " " + num(cy) + " A20 20 0 0 1 " + num(cx) + " " + num(cy - 20), ring(3, "#ffffff"));
    }
    // Each cuff's lock, on the side towards the chain.
    markup += group(rect(-9, -7, 18, 14, Style::outlined(metal, 3.5), 3), "translate(40 56) rotate(-45)");
    markup += group(rect(-9, -7, 18, 14, Style::outlined(metal, 3.5), 3), "translate(60 42) rotate(-45)");
    return markup;
}

std::string padlock() {
    std::string defs;
    const std::string body = linearGradient(defs, 0, 0, 1, 1, {{0, hex("#ffe08a")}, {0.45, palette::gold}, {1, hex("#a8690f")}});
    const std::string shackle = linearGradient(defs, 0, 0, 1, 0, {{0, hex("#6d7688")}, {0.35, hex("#eef1f6")}, {0.7, hex("#a9b1c0")}, {1, hex("#5d6575")}});
    Style shackleEdge;
    shackleEdge.stroke = palette::ink.hex();
    shackleEdge.strokeWidth = 19;
    Style shackleMetal;
    shackleMetal.stroke = shackle;
    shackleMetal.strokeWidth = 11;
    const std::string bow = "M29 52 L29 33 A21 21 0 0 1 71 33 L71 52";
    // The shackle's legs end at y 52, below the body's top edge at 44, so the body drawn next
    // hides their open ends.
    std::string markup = defs + path(bow, shackleEdge) + path(bow, shackleMetal);
    markup += rect(14, 47, 72, 50, Style::filled(hex("#7a4a08")).withStroke(palette::ink, 4), 10);
    markup += rect(14, 44, 72, 49, Style::filledWith(body).withStroke(palette::ink, 4), 10);
    markup += rect(20, 49, 60, 7, Style::filled(hex("#ffffff")).withOpacity(0.35), 3.5);
    markup += circle(50, 65, 7.5, Style::filled(palette::ink)) + path("M46 67 L54 67 L56.5 82 L43.5 82 Z", Style::filled(palette::ink));
    for (const auto& [rx, ry] : std::vector<std::pair<double, double>>{{22, 52}, {78, 52}, {22, 86}, {78, 86}})
        markup += circle(rx, ry, 2.6, Style::outlined(hex("#fff0c0"), 1.2));
    return markup;
}

std::string magnifier() {
    std::string defs;
    const std::string lens = radialGradient(defs, 0.38, 0.34, 0.75, {{0, hex("#ffffff"), 0.55}, {0.6, hex("#bfe6ff"), 0.28}, {1, hex("#6fa8d8"), 0.45}});
    const std::string rim = linearGradient(defs, 0, 0, 1, 1, {{0, hex("#ffe69c")}, {0.5, palette::gold}, {1, palette::amber}});
    const std::string handle = linearGradient(defs, 0, 0, 1, 0, {{0, hex("#5a2f17")}, {0.4, hex("#8a4b25")}, {1, hex("#3e1f0e")}});
    std::string markup = defs;
    // Handle: a ferrule, then the grip, along the diagonal down-right.
    markup += group(rect(-8, 0, 16, 14, Style::filledWith(rim).withStroke(palette::ink, 3.5), 3) +
                        rect(-9.5, 13, 19, 34, Style::filledWith(handle).withStroke(palette::ink, 3.5), 8) +
                        line(-3, 19, -3, 40, hex("#b0703f"), 3),
                    "translate(61 61) rotate(-45)");
    Style ringEdge;
    ringEdge.stroke = palette::ink.hex();
    ringEdge.strokeWidth = 16;
    Style ringMetal;
    ringMetal.stroke = rim;
    ringMetal.strokeWidth = 9;
    // The ring is drawn after the handle to cover its start, which lies 29.7 units from the lens's
    // centre, just inside the ring's middle line at 30. The lens is translucent, so whatever the
    // icon is placed on shows through.
    markup += circle(40, 40, 30, Style::filledWith(lens)) + circle(40, 40, 30, ringEdge) + circle(40, 40, 30, ringMetal);
    Style glint;
    glint.stroke = "#ffffff";
    glint.strokeWidth = 5;
    glint.opacity = 0.85;
    markup += path("M22 34 A19 19 0 0 1 34 21", glint);
    markup += circle(52, 53, 2.5, Style::filled(hex("#ffffff")).withOpacity(0.6));
    return markup;
}

}  // namespace icon

}  // namespace art::ui
