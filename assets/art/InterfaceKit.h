#pragma once

// The interface's own pieces: its lettering, buttons, plates, panels and icons, so that every
// screen's controls look as if they came from one set.
//
// Colours: night-blue faces for moving about (next, previous, home, the settings column),
// green for going on, red for stopping or failing, gold for frames and titles, warm paper for
// notes. Every piece is SVG markup in its own units (y down) and carries the gradients and
// filters it uses: they are defined beside it under a name that says what they paint, so two
// pieces that use one name use the same paint, and a piece can be placed in any document.

#include <cstdint>
#include <string>
#include <vector>

#include "Svg.h"

namespace art::ui {

// The interface's colours beyond the house palette.
namespace tone {
extern const Color navy;    // button faces and panel bodies
extern const Color brass;   // frames and rims, a deeper gold
extern const Color cream;   // lettering on dark grounds
extern const Color blue;    // the face of moving-about buttons
}  // namespace tone

// Paint defined where it is used. `name` must say everything that tells two paints apart;
// each call appends the definition to `defs` and returns "url(#...)".
using Stop = GradientStop;
std::string linear(std::string& defs, const std::string& name, double x1, double y1, double x2, double y2,
                   const std::vector<Stop>& stops);
// From `top` at the top of the shape's box to `bottom` at its bottom.
std::string vertical(std::string& defs, const Color& top, const Color& bottom);
// Centred at (cx, cy) with radius r, all in fractions of the shape's box.
std::string radial(std::string& defs, const std::string& name, double cx, double cy, double r,
                   const std::vector<Stop>& stops);
// `content` with a soft drop shadow under it, `dy` pixels down and blurred by `blur` pixels.
std::string shadowed(const std::string& content, double dy = 4, double blur = 4, double opacity = 0.35);

// Width in pixels of `content` set in Liberation Sans Bold at `size` pixels.
double textWidth(const std::string& content, double size);
// `size`, or less if `content` would be wider than `width` at that size.
double fittedSize(const std::string& content, double size, double width);

// Bold lettering with a gradient fill (`top` to `bottom`), a thick outline and a darker copy
// `depth` pixels under it. (x, y) is the baseline's anchor point.
struct Lettering {
    Color top = tone::cream;
    Color bottom = palette::gold;
    Color outline = palette::ink;
    double outlineWidth = 0;  // pixels; 0: in proportion to the size
    double depth = 0;         // pixels; 0: in proportion to the size
    std::string anchor = "middle";
};
std::string lettering(double x, double y, double size, const std::string& content, const Lettering& look = {});
// Lettering in one flat colour with an outline, for small captions.
std::string caption(double x, double y, double size, const std::string& content, const Color& fill,
                    const Color& outline = palette::ink, const std::string& anchor = "middle");

// A raised pill, for badges and plates: a darker under-shape `depth` below, a face with a soft
// top-to-bottom gradient, a gloss on its upper half and the house outline. The box is the face's.
std::string pill(double x, double y, double w, double h, const Color& face, double radius, double depth = 5);
// A pressable button in the box (x, y, w, h): a brass rim `rim` pixels wide round a pill face,
// standing `depth` pixels proud of its dark base at the bottom of the box.
std::string pillButton(double x, double y, double w, double h, const Color& face, double radius, double depth = 5,
                       double rim = 4);
// A round pressable face centred at (cx, cy): gold rim, coloured face, gloss, a darker
// under-shape.
std::string roundButton(double cx, double cy, double r, const Color& face);

// A panel: a brass frame around a night-blue body with a faint pattern, and a soft shadow.
std::string panel(double x, double y, double w, double h, double radius = 26);
// A ribbon across (cx, cy): a band `w` wide with folded tails behind its ends.
std::string ribbon(double cx, double cy, double w, double h, const Color& colour);
// A recessed dark field for what the game writes over the picture.
std::string inset(double x, double y, double w, double h, double radius);

// A five-pointed star centred at (cx, cy).
std::string star(double cx, double cy, double outer, double inner, const Style& style, double turnDegrees = 0);
// Rays of light around (cx, cy), fading outwards.
std::string rays(double cx, double cy, double radius, int count, const Color& colour, double opacity);

// Numbers in [0, 1) from a fixed seed, for scattered details (windows, specks of ink) that
// come out the same in every build.
class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    double next() {
        state_ = state_ * 1664525u + 1013904223u;  // a linear congruential step, modulo 2^32
        return (state_ >> 8) / 16777216.0;
    }
    double between(double low, double high) { return low + (high - low) * next(); }

private:
    std::uint32_t state_;
};

// A whole picture: `content` in a document of the given size.
std::string document(int width, int height, const std::string& content);

// Icons in a 100 x 100 box, light on dark with the house outline, for buttons of any size.
namespace icon {
std::string gear();
std::string house();
std::string pause();
std::string speaker(bool on);
std::string play();
std::string restart();
std::string arrow(bool right);
std::string check();
std::string cross();
std::string clock();
std::string bulb();
std::string star();
std::string handcuffs();
std::string padlock();    // a brass lock
std::string magnifier();  // the detective's glass, lens up-left, handle down-right
}  // namespace icon

}  // namespace art::ui
