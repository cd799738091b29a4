#pragma once

// The interface's own pieces: its lettering, buttons, plates, panels and icons, so that every
// screen's controls look as if they came from one set.
//
// Colours: night-blue faces for moving about (next, previous, home, the settings column),
// green for going on, red for stopping or failing, gold for frames and titles, warm paper for
// notes. Every piece is SVG markup in its own units (y down) and carries the paints it uses
// (Svg.h), so a piece can be placed in any document.

#include <string>
#include <vector>

#include "Catalog.h"
#include "Svg.h"

namespace art::ui {

// Width in pixels of `content` set in Liberation Sans Bold at `size` pixels: the sum of the
// advances that cairo reads from the font file the text is drawn in.
double textWidth(const std::string& content, double size);
// `size`, or less if `content` would be wider than `width` at that size.
double fittedSize(const std::string& content, double size, double width);

// Bold lettering with a gradient fill (`top` to `bottom`), a thick outline and a darker copy
// `depth` pixels under it. (x, y) is the baseline's anchor point.
struct Lettering {
    Color top = palette::ivory;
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
// The face of that button, where its words go: a Label with no words yet.
Label pillButtonFace(double x, double y, double w, double h, double radius, double depth = 5, double rim = 4);
// The width of `face` free for words whose ink runs from `top` to `bottom` (px, y down),
// `margin` px clear of the rim at every height: the rounded corners take their share.
// 0 when the words stand taller than the face.
double freeWidth(const Label& face, double top, double bottom, double margin);
// Where the ink of `lettering` at `size` reaches above and below its baseline, px: the capital
// letters, the outline and the darker copy under them.
double letteringAscent(double size, const Lettering& look);
double letteringDescent(double size, const Lettering& look);
// How far the words' ink keeps from the edge of their face or plate, px: the face's own
// 3 px outline, half of it inside, and clear face beyond it.
constexpr double kLabelMargin = 4;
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
