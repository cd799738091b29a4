#include "engine/backends/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/backends/sdl/SdlGraphics.h"
#include "engine/director/Director.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {

Uint8 channel(float unit) { return static_cast<Uint8>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

void SceneRenderer::drawFrame(Director& director, Size surface) {
    SDL_Renderer* renderer = graphics_.renderer();
    surfaceHeight_ = surface.height;
    batches_ = 0;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    if (Scene* scene = director.sceneToDraw()) {
        scene->visitInDrawOrder([this](Node& node, const AffineTransform& toWorld) { drawNode(node, toWorld); },
                                AffineTransform::identity());
    }
    flush();
    if (const float black = director.fadeToBlack(); black > 0.0f) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, channel(black));
        const SDL_FRect all{0.0f, 0.0f, surface.width, surface.height};
        SDL_RenderFillRectF(renderer, &all);
    }
}

void SceneRenderer::drawNode(Node& node, const AffineTransform& toWorld) {
    const Uint8 alpha = node.opacity();
    if (alpha == 0) return;
    const SDL_Color tint{255, 255, 255, alpha};
    switch (node.kind()) {
        case NodeKind::Sprite: {
            auto& sprite = static_cast<Sprite&>(node);
            const SdlGraphics::Texture& texture = graphics_.picture(sprite.file());
            const Size size = sprite.contentSize();
            addQuad(texture.texture, SDL_BLENDMODE_BLEND, toWorld, size.width, size.height, tint);
            break;
        }
        case NodeKind::Item: {
            auto& item = static_cast<MenuItemImage&>(node);
            if (Sprite* image = item.currentImage()) {
                const SdlGraphics::Texture& texture = graphics_.picture(image->file());
                const Size size = image->contentSize();
                addQuad(texture.texture, SDL_BLENDMODE_BLEND, toWorld, size.width, size.height, tint);
            }
            break;
        }
        case NodeKind::Label: {
            auto& label = static_cast<Label&>(node);
            const SdlGraphics::Texture& texture =
                graphics_.text(label.text(), label.font(), label.fontSize(), label.color());
            const Size size = label.contentSize();
            addQuad(texture.texture, SDL_BLENDMODE_BLEND, toWorld, size.width, size.height, tint);
            break;
        }
        case NodeKind::Particles: {
            auto& effect = static_cast<ParticleSystem&>(node);
            if (effect.isEmpty() || effect.particles().empty()) break;
            const SdlGraphics::Texture& texture = graphics_.picture(effect.texture());
            if (texture.width <= 0) break;
            const SDL_BlendMode blend = effect.isAdditive() ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
            const float aspect = static_cast<float>(texture.height) / static_cast<float>(texture.width);
            // Particles sit in the emitter's own space, around its origin: the anchor offset of
            // the node's transform is zero, since its content size is zero.
            for (const Particle& particle : effect.particles()) {
                const float width = particle.size;
                const float height = particle.size * aspect;
                const double radians = -static_cast<double>(particle.rotation) * 3.14159265358979323846 / 180.0;
                const double cosine = std::cos(radians);
                const double sine = std::sin(radians);
                AffineTransform local;
                local.a = cosine;
                local.b = sine;
                local.c = -sine;
                local.d = cosine;
                local.tx = particle.position.x - (cosine * width * 0.5 - sine * height * 0.5);
                local.ty = particle.position.y - (sine * width * 0.5 + cosine * height * 0.5);
                const SDL_Color color{channel(particle.color.r), channel(particle.color.g), channel(particle.color.b),
                                      static_cast<Uint8>(channel(particle.color.a) * alpha / 255)};
                addQuad(texture.texture, blend, toWorld * local, width, height, color);
            }
            break;
        }
        default: break;
    }
}

void SceneRenderer::addQuad(SDL_Texture* texture, SDL_BlendMode blend, const AffineTransform& toWorld, float width,
                            float height, SDL_Color color) {
    if (!texture || width <= 0.0f || height <= 0.0f) return;
    if (texture != batchTexture_ || blend != batchBlend_) {
        flush();
        batchTexture_ = texture;
        batchBlend_ = blend;
    }
    // Large triangles overflow the software renderer's fixed-point arithmetic (it draws them
    // shifted, or crashes): a quad larger than kLargestPiece on screen goes out as a grid of
    // smaller ones.
    const Vec2 origin = toWorld.apply({0, 0});
    const Vec2 alongX = toWorld.apply({width, 0}) - origin;
    const Vec2 alongY = toWorld.apply({0, height}) - origin;
    const int columns = std::max(1, static_cast<int>(std::ceil(std::hypot(alongX.x, alongX.y) / kLargestPiece)));
    const int rows = std::max(1, static_cast<int>(std::ceil(std::hypot(alongY.x, alongY.y) / kLargestPiece)));
    const int first = static_cast<int>(vertices_.size());
    for (int row = 0; row <= rows; ++row) {
        const float v = static_cast<float>(row) / static_cast<float>(rows);
        for (int column = 0; column <= columns; ++column) {
            const float u = static_cast<float>(column) / static_cast<float>(columns);
            const Vec2 world = toWorld.apply({width * u, height * v});
            // Texture rows run top to bottom; the node's space runs bottom to top.
            vertices_.push_back({{world.x, surfaceHeight_ - world.y}, color, {u, 1.0f - v}});
        }
    }
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int a = first + row * (columns + 1) + column;
            const int b = a + 1;
            const int c = a + columns + 2;
            const int d = a + columns + 1;
            for (int corner : {a, b, c, a, c, d}) indices_.push_back(corner);
        }
    }
}

void SceneRenderer::flush() {
    if (!vertices_.empty() && batchTexture_) {
        SDL_SetTextureBlendMode(batchTexture_, batchBlend_);
        SDL_RenderGeometry(graphics_.renderer(), batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
        ++batches_;
    }
    vertices_.clear();
    indices_.clear();
    batchTexture_ = nullptr;
}

}  // namespace engine
