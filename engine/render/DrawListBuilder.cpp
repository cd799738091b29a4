/*
 * Walks the scene the director shows and appends one textured quad for each drawable thing it
 * finds, carrying transforms from parent to child on the way down. Node space has y up and the
 * surface has y down; scene content and the fade are flipped in quadOf, while hit-area outlines
 * flip their own edges. Calls append to one shared list, so call order is paint order: scene
 * first, then the fade, then the outlines.
 */
#include "engine/render/DrawListBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/director/Director.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {

// Clamping comes before the cast because a value outside 0..255 would not fit the byte. Rounding
// goes to the nearest step: 0.5 gives 127.5, stored as 128.
std::uint8_t channel(float unit) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255.0f));
}

// Holds a reference to the caller's list, so it must not outlive that list, and its const methods
// can still append to it.
struct Builder {
    DrawList& list;
    float surfaceHeight;

    // The rectangle (0, 0, width, height) of a node's own space under `toWorld`, the whole
    // texture over it; false when it covers nothing.
    bool quadOf(const AffineTransform& toWorld, float width, float height, QuadColor color, Quad& quad) const {
        if (width <= 0.0f || height <= 0.0f) return false;
        // The node's space runs bottom to top, texture rows top to bottom: the texture's
        // top-left corner is the node's (0, height).
        const Vec2 corners[4] = {{0, height}, {width, height}, {width, 0}, {0, 0}};
        const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int i = 0; i < 4; ++i) {
            const Vec2 world = toWorld.apply(corners[i]);
            // On a surface 768 high, a node corner at world y 150 lands at 768 - 150 = 618.
            quad.position[i] = {world.x, surfaceHeight - world.y};
            quad.uv[i] = uv[i];
        }
        quad.color = color;
        return true;
    }

    // Takes only size, file and opaqueness from the image; placement comes from the transform
    // passed in, which for a menu item is the item's own.
    void picture(const Sprite& image, const AffineTransform& toWorld, QuadColor tint) const {
        const Size size = image.contentSize();
        Quad quad;
        const BlendMode blend = image.isOpaque() && tint.a == 255 ? BlendMode::Opaque : BlendMode::Alpha;
        if (quadOf(toWorld, size.width, size.height, tint, quad)) list.addPicture(image.file(), blend, quad);
    }

    void particles(const ParticleSystem& effect, const AffineTransform& toWorld, std::uint8_t opacity) const {
        const Size texture = effect.textureSize();
        // The width test also guards the division below.
        if (effect.isEmpty() || effect.particles().empty() || texture.width <= 0.0f) return;
        const BlendMode blend = effect.isAdditive() ? BlendMode::Additive : BlendMode::Alpha;
        // A 64 x 32 texture has aspect 0.5, so a particle of size 20 is drawn 20 x 10.
        const float aspect = texture.height / texture.width;
        // Particles sit in the emitter's own space, around its origin: the anchor offset of
        // the node's transform is zero, since its content size is zero.
        for (const Particle& particle : effect.particles()) {
            const float width = particle.size;
            const float height = particle.size * aspect;
            // Particle rotation is clockwise, but a positive angle turns counterclockwise where y
            // points up, hence the minus sign.
            const double radians = -static_cast<double>(particle.rotation) * 3.14159265358979323846 / 180.0;
            const double cosine = std::cos(radians);
            const double sine = std::sin(radians);
            AffineTransform local;
            local.a = cosine;
            local.b = sine;
            local.c = -sine;
            local.d = cosine;
            // quadOf draws from the rectangle's corner, so the turned half-size is subtracted to
            // keep the particle's centre on its position. Unturned, a 20 x 10 particle at (100,
            // 50) starts at (90, 45).
            local.tx = particle.position.x - (cosine * width * 0.5 - sine * height * 0.5);
            local.ty = particle.position.y - (sine * width * 0.5 + cosine * height * 0.5);
            // The product is worked out as int, so 255 * 255 does not overflow, and the division
            // rounds down: 128 * 128 / 255 gives 64.
            const QuadColor color{channel(particle.color.r), channel(particle.color.g), channel(particle.color.b),
                                  static_cast<std::uint8_t>(channel(particle.color.a) * opacity / 255)};
            Quad quad;
            if (quadOf(toWorld * local, width, height, color, quad)) list.addPicture(effect.texture(), blend, quad);
        }
    }

    // Depth first in drawing order over what can show: nodes that cannot show are passed
    // over with their subtrees, their transforms never worked out.
    void walk(Node& node, const AffineTransform& parentToWorld) const {
        // Worked out once here and handed to the node's own drawing and to its children, which
        // multiply theirs onto it.
        const AffineTransform toWorld = parentToWorld * node.nodeToParentTransform();
        forEachInDrawOrder(
            node.shownChildren(), [&] { this->node(node, toWorld); }, [&](Node& child) { walk(child, toWorld); });
    }

    void node(Node& node, const AffineTransform& toWorld) const {
        const std::uint8_t opacity = node.opacity();
        // Skips only this node's own quad; walk still visits its children.
        if (opacity == 0) return;
        const QuadColor tint{255, 255, 255, opacity};
        // The casts below rely on kind() matching the real class: a node that reports Item must be
        // a MenuItemImage.
        switch (node.kind()) {
            case NodeKind::Sprite: picture(static_cast<Sprite&>(node), toWorld, tint); break;
            case NodeKind::Item:
                if (const Sprite* image = static_cast<MenuItemImage&>(node).currentImage()) {
                    picture(*image, toWorld, tint);
                }
                break;
            case NodeKind::Label: {
                const auto& label = static_cast<Label&>(node);
                const Size size = label.contentSize();
                Quad quad;
                if (quadOf(toWorld, size.width, size.height, tint, quad)) {
                    // The label's colour goes into the texture key, so the quad's tint stays white
                    // and carries opacity alone.
                    list.addText(label.text(), label.font(), label.fontSize(), label.color(), BlendMode::Alpha, quad);
                }
                break;
            }
            case NodeKind::Particles: particles(static_cast<ParticleSystem&>(node), toWorld, opacity); break;
            case NodeKind::Node:
            case NodeKind::Scene:
            case NodeKind::Layer:
            case NodeKind::Menu: break;
        }
    }
};

// Four bars along the inside of `box` (world coordinates, y up), so that the outline of a
// box at the surface's edge stays on the surface.
void outline(const Rect& box, QuadColor color, float surfaceHeight, DrawList& list) {
    // Capped at half the box so that opposite bars meet without crossing: a box 3 pixels wide gets
    // bars of 1.5.
    const float line = std::min({kHitAreaLine, box.size.width * 0.5f, box.size.height * 0.5f});
    if (line <= 0.0f) return;
    // Surface pixels, y down.
    const float left = box.left();
    const float right = box.right();
    const float top = surfaceHeight - box.top();
    const float bottom = surfaceHeight - box.bottom();
    const auto bar = [&](float x0, float y0, float x1, float y1) {
        // Drops side bars left with no height when the top and bottom bars already fill a low box.
        if (x1 <= x0 || y1 <= y0) return;
        Quad quad;
        quad.position[0] = {x0, y0};
        quad.position[1] = {x1, y0};
        quad.position[2] = {x1, y1};
        quad.position[3] = {x0, y1};
        quad.color = color;
        list.addUntextured(BlendMode::Alpha, quad);
    };
    bar(left, top, right, top + line);
    bar(left, bottom - line, right, bottom);
    // The side bars run between the top and bottom bars, so no corner is covered twice.
    bar(left, top + line, left + line, bottom - line);
    bar(right - line, top + line, right, bottom - line);
}

}  // namespace

void buildDrawList(Director& director, Size surface, DrawList& list) {
    list.clear(surface);
    const Builder builder{list, surface.height};
    // walk does not test the node it starts from, so the scene's own visibility is checked here.
    if (Scene* scene = director.sceneToDraw(); scene && scene->canShow()) {
        builder.walk(*scene, AffineTransform::identity());
    }
    if (const float black = director.fadeToBlack(); black > 0.0f) {
        const QuadColor shade{0, 0, 0, channel(black)};
        Quad quad;
        if (builder.quadOf(AffineTransform::identity(), surface.width, surface.height, shade, quad)) {
            list.addUntextured(BlendMode::Alpha, quad);
        }
    }
    // Added after the fade so that the outlines stay visible over a black screen.
    if (director.showsHitAreas()) {
        std::vector<HitArea> areas;
        director.hitAreas(areas);
        for (const HitArea& area : areas) {
            outline(area.box, area.source == HitArea::Source::MenuItem ? kMenuItemOutline : kLayerAreaOutline,
                    surface.height, list);
        }
    }
}

}  // namespace engine
