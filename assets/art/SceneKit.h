#pragma once

// The crime scenes' furniture: simple one-point perspective, and the pieces every room is
// built from, drawn with the toolkit of Svg.h. Everything is SVG markup in picture pixels of the 1024 x 768 scene, y down.
//
// The look: flat fills, an ink outline, one darker face for shade, a lighter edge where the
// light (from the upper left) catches, and faint flat shadows instead of blur filters, which
// keeps a whole scene quick to render.

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "Svg.h"

namespace art::scene {

constexpr double kLine = 2.5;  // outline of furniture, px
constexpr double kThin = 1.6;  // outline of small things and details, px

// One-point perspective: lines into the room meet at the vanishing point, at eye height.
struct View {
    double vx = 512, vy = 330;  // the vanishing point, px
    double wallBase = 440;      // where the back wall meets the floor, px
    // The point a fraction `k` of the way from (x, y) towards the vanishing point.
    std::pair<double, double> toward(double x, double y, double k) const;
    // How far towards the vanishing point an edge at `frontY` on the floor must go to reach
    // the back wall.
    double depthTo(double frontY) const;
};

// A soft pool of light, drawn over a scene.
std::string glow(std::string& defs, double cx, double cy, double r, const Color& color, double opacity);
// Darkened corners over the whole 1024 x 768 scene.
std::string vignette(std::string& defs, double strength = 0.35);

// A box in perspective: its near face (x, y, w, h), receding a fraction `k` towards the
// vanishing point. The top (or underside), and the side turned to the viewer, are shaded.
std::string block(const View& view, double x, double y, double w, double h, double k, const Color& front,
                  double edge = kLine);
// The top face's far edge, px, of a block whose near top edge is at `y`.
double blockBackY(const View& view, double y, double k);

// Rooms.
// Floorboards below the back wall, running towards the vanishing point.
std::string plankFloor(const View& view, const Color& wood, int planks, Rng& rng);
// A chequer or plain tiled floor in perspective.
std::string tileFloor(const View& view, const Color& first, const Color& second, int across, int rows);
// A fitted carpet in perspective: a plain ground with a small motif repeated across it.
std::string carpet(const View& view, const Color& ground, const Color& motif, int across, int rows);
// Vertical stripes of wallpaper between x0 and x1, y0 and y1.
std::string stripes(double x0, double y0, double x1, double y1, const Color& ground, const Color& stripe, double period,
                    double stripeWidth);
// A skirting board along the back wall's foot.
std::string skirting(double x0, double x1, double y, double height, const Color& color);
// A window (frame outside, sky inside, muntins) with optional curtains.
std::string window(std::string& defs, double x, double y, double w, double h, const Color& frame, const Color& skyTop,
                   const Color& skyBottom, int panesAcross, int panesDown);
std::string curtain(double x, double y, double w, double h, const Color& cloth, bool leftSide);
// A framed picture: kind 0 landscape, 1 portrait, 2 still life, 3 abstract, 4 sea.
std::string painting(double x, double y, double w, double h, const Color& frame, int kind, std::uint32_t seed);
// A row of books standing on a shelf whose top is at `baseY`, between x0 and x1.
std::string books(double x0, double x1, double baseY, double maxHeight, Rng& rng, const std::vector<Color>& colors,
                  double gapChance = 0.12);
// A book lying flat, and a pile of them.
std::string bookPile(double cx, double baseY, int count, Rng& rng, const std::vector<Color>& colors, double width = 60);
// A plant in a pot, its pot's foot centred at (cx, baseY).
std::string pottedPlant(double cx, double baseY, double size, const Color& pot, const Color& leaves, int kind = 0);
// Lamps, their foot at (cx, baseY).
std::string tableLamp(double cx, double baseY, double size, const Color& shade, const Color& base);
std::string floorLamp(double cx, double baseY, double height, const Color& shade, const Color& metal);
// A rug on the floor, centred at cx between the near edge `nearY` and the far edge `farY`.
std::string rug(const View& view, double cx, double nearY, double farY, double nearWidth, const Color& ground,
                const Color& border, const Color& pattern);
// A wall clock centred at (cx, cy).
std::string wallClock(double cx, double cy, double r, const Color& rim, double hours, double minutes);
// A vase of flowers on a surface at baseY.
std::string vase(double cx, double baseY, double h, const Color& color, const Color& flowers);
// A wall shelf: a board at `y` (its top), brackets below.
std::string wallShelf(double x, double y, double w, const Color& wood);
// A mug, a bottle, a jar on a surface at baseY.
std::string bottle(double cx, double baseY, double h, const Color& glass, const Color& label);
std::string jar(double cx, double baseY, double w, double h, const Color& glass, const Color& lid);
std::string mug(double cx, double baseY, double size, const Color& color);
// Papers lying on a surface: a sheet in perspective (a slanted quadrilateral).
std::string sheet(double cx, double cy, double w, double h, double slant, const Color& paper, bool lines = true);
// A cardboard box or wooden crate facing the viewer, its foot at baseY.
std::string crate(const View& view, double x, double baseY, double w, double h, double k, const Color& wood);
std::string cardboardBox(const View& view, double x, double baseY, double w, double h, double k, const Color& card);

}  // namespace art::scene
