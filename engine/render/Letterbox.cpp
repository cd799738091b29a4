#include "engine/render/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
bool hasArea(Size size) { return size.width > 0.0f && size.height > 0.0f; }
}  // namespace

Letterbox fitSurface(Size surface, Size output) {
    if (!hasArea(surface) || !hasArea(output)) return {};
    Letterbox placement;
    // A surface of 320 by 480 on an output of 1080 by 1920 has ratios 3.375 and 4; the smaller
    // gives 1080 by 1620 and an offset of (0, 150).
    placement.scale = std::min(output.width / surface.width, output.height / surface.height);
    placement.offset = {std::floor((output.width - surface.width * placement.scale) * 0.5f),
                        std::floor((output.height - surface.height * placement.scale) * 0.5f)};
    return placement;
}

Vec2 windowToSurface(Vec2 windowPoint, Size window, Size output, Size surface) {
    if (!hasArea(window) || !hasArea(output)) return windowPoint;
    // From window units to output pixels: in a window 400 wide with an output 800 wide, x 100
    // becomes 200.
    const Vec2 outputPoint{windowPoint.x * output.width / window.width, windowPoint.y * output.height / window.height};
    return fitSurface(surface, output).toSurface(outputPoint);
}

}  // namespace engine

namespace engine {

namespace {

ViewPane paneOf(double scale, double offsetX, double offsetY, double left, double top, double right, double bottom,
                Size canvas) {
    ViewPane pane;
    pane.scale = scale;
    pane.offsetX = offsetX;
    pane.offsetY = offsetY;
    pane.left = static_cast<float>(std::max(0.0, left));
    pane.top = static_cast<float>(std::max(0.0, top));
    pane.right = static_cast<float>(std::min<double>(canvas.width, right));
    pane.bottom = static_cast<float>(std::min<double>(canvas.height, bottom));
    return pane;
}

// The surface placed at `scale` with `offset`, clipped to where the surface is.
ViewPane surfacePane(Size surface, double scale, double offsetX, double offsetY, Size canvas) {
    return paneOf(scale, offsetX, offsetY, offsetX, offsetY, offsetX + surface.width * scale,
                  offsetY + surface.height * scale, canvas);
}

double wholeScale(Size surface, Size canvas) {
    return std::min(canvas.width / static_cast<double>(surface.width), canvas.height / static_cast<double>(surface.height));
}

// The HUD strip's scale: as wide as the canvas, but never taller than its share of the
// canvas, nor smaller than in the whole picture.
double stripScale(const MagnifierLayout& layout, Size canvas) {
    const double wide = canvas.width / static_cast<double>(layout.surface.width);
    const double tall = layout.stripShare * canvas.height / layout.stripHeight;
    return std::max(wholeScale(layout.surface, canvas), std::min(wide, tall));
}

struct PlayArea {
    double left, top, right, bottom;  // canvas pixels
    double scale;
};

PlayArea playArea(const MagnifierLayout& layout, const MagnifierState& state, Size canvas) {
    const double strip = stripScale(layout, canvas);
    return {layout.barWidth, 0.0, canvas.width - layout.barWidth, canvas.height - layout.stripHeight * strip,
            state.zoom * wholeScale(layout.surface, canvas)};
}

// The centre on one axis for a view `seen` long of `length`: inside it, or its middle.
float keptInside(double centre, double seen, double length) {
    if (seen >= length) return static_cast<float>(length * 0.5);
    return static_cast<float>(std::clamp(centre, seen * 0.5, length - seen * 0.5));
}

}  // namespace

View View::letterbox(Size surface, Size canvas) {
    View view;
    if (!hasArea(surface) || !hasArea(canvas)) return view;
    const Letterbox placement = fitSurface(surface, canvas);
    view.panes.push_back(surfacePane(surface, placement.scale, placement.offset.x, placement.offset.y, canvas));
    return view;
}

const ViewPane* View::paneAt(Vec2 canvasPoint) const {
    for (auto pane = panes.rbegin(); pane != panes.rend(); ++pane) {
        if (pane->holds(canvasPoint)) return &*pane;
    }
    return nullptr;
}

std::optional<Vec2> View::toSurface(Vec2 canvasPoint) const {
    const ViewPane* pane = paneAt(canvasPoint);
    if (!pane) return std::nullopt;
    return pane->toSurface(canvasPoint);
}

std::optional<Vec2> View::toCanvas(Vec2 surfacePoint) const {
    for (auto pane = panes.rbegin(); pane != panes.rend(); ++pane) {
        const Vec2 at = pane->toCanvas(surfacePoint);
        if (pane->holds(at) && paneAt(at) == &*pane) return at;
    }
    return std::nullopt;
}

MagnifierState clampedView(const MagnifierLayout& layout, const MagnifierState& state, Size canvas) {
    const PlayArea area = playArea(layout, state, canvas);
    MagnifierState kept = state;
    kept.centre.x = keptInside(state.centre.x, (area.right - area.left) / area.scale, layout.surface.width);
    kept.centre.y = keptInside(state.centre.y, (area.bottom - area.top) / area.scale,
                               layout.surface.height - layout.stripHeight);
    return kept;
}

MagnifierState movedView(const MagnifierLayout& layout, const MagnifierState& state, Size canvas, Vec2 canvasDelta) {
    const PlayArea area = playArea(layout, state, canvas);
    MagnifierState moved = state;
    moved.centre.x = static_cast<float>(state.centre.x - canvasDelta.x / area.scale);
    moved.centre.y = static_cast<float>(state.centre.y - canvasDelta.y / area.scale);
    return clampedView(layout, moved, canvas);
}

View magnifiedView(const MagnifierLayout& layout, const MagnifierState& state, Size canvas, MagnifiedScene scene,
                   SurfaceBox focus, bool columnOpen) {
    const Size surface = layout.surface;
    if (!hasArea(surface) || !hasArea(canvas)) return {};
    const double whole = wholeScale(surface, canvas);
    if (scene == MagnifiedScene::Focus) {
        // The popup or panel as large as the canvas holds it, never smaller than in the whole
        // picture; the picture around it fills the rest of the canvas where it reaches.
        const double width = std::max(1.0f, focus.right - focus.left), height = std::max(1.0f, focus.bottom - focus.top);
        const double scale = std::max(whole, std::min(canvas.width / width, canvas.height / height));
        auto offsetOn = [&](double middle, double length, double canvasLength) {
            const double offset = canvasLength * 0.5 - middle * scale;
            if (length * scale <= canvasLength) return (canvasLength - length * scale) * 0.5;
            return std::clamp(offset, canvasLength - length * scale, 0.0);
        };
        View view;
        view.panes.push_back(surfacePane(surface, scale,
                                         offsetOn((focus.left + focus.right) * 0.5, surface.width, canvas.width),
                                         offsetOn((focus.top + focus.bottom) * 0.5, surface.height, canvas.height),
                                         canvas));
        return view;
    }
    if (scene == MagnifiedScene::Whole) return View::letterbox(surface, canvas);

    View view;
    // The play area: the view's centre in the middle of the space between the bars and above
    // the strip, clipped to the play area's own part of the surface.
    const MagnifierState kept = clampedView(layout, state, canvas);
    const PlayArea area = playArea(layout, kept, canvas);
    const double offsetX = (area.left + area.right) * 0.5 - kept.centre.x * area.scale;
    const double offsetY = (area.top + area.bottom) * 0.5 - kept.centre.y * area.scale;
    view.panes.push_back(paneOf(area.scale, offsetX, offsetY, std::max(area.left, offsetX),
                                std::max(area.top, offsetY),
                                std::min(area.right, offsetX + surface.width * area.scale),
                                std::min(area.bottom, offsetY + (surface.height - layout.stripHeight) * area.scale),
                                canvas));
    // The strip along the bottom, centred, and the open column above its right end at the
    // same placement.
    const double strip = stripScale(layout, canvas);
    const double stripX = (canvas.width - surface.width * strip) * 0.5;
    const double stripY = canvas.height - surface.height * strip;
    view.panes.push_back(paneOf(strip, stripX, stripY, stripX, canvas.height - layout.stripHeight * strip,
                                stripX + surface.width * strip, canvas.height, canvas));
    // The name plate, where the strip shows it too small: larger, centred where the strip has
    // it, over the strip's wood around it; a touch on it maps through its own placement.
    if (layout.plateScale > strip) {
        const double scale = layout.plateScale;
        const double middleX = (layout.plateLeft + layout.plateRight) * 0.5, middleY = (layout.plateTop + layout.plateBottom) * 0.5;
        const double atX = stripX + middleX * strip, atY = stripY + middleY * strip;
        const double offsetX = atX - middleX * scale, offsetY = atY - middleY * scale;
        view.panes.push_back(paneOf(scale, offsetX, offsetY, offsetX + layout.plateLeft * scale,
                                    offsetY + layout.plateTop * scale, offsetX + layout.plateRight * scale,
                                    offsetY + layout.plateBottom * scale, canvas));
    }
    if (columnOpen) {
        view.panes.push_back(paneOf(strip, stripX, stripY, stripX + layout.columnLeft * strip,
                                    stripY + layout.columnTop * strip, stripX + layout.columnRight * strip,
                                    stripY + layout.columnBottom * strip, canvas));
    }
    return view;
}

}  // namespace engine
