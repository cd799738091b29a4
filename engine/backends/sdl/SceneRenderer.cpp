#include "engine/backends/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/backends/sdl/SdlGraphics.h"
#include "engine/render/DrawListBuilder.h"

namespace engine {

namespace {

SDL_BlendMode sdlBlend(BlendMode blend) {
    switch (blend) {
        case BlendMode::Alpha: return SDL_BLENDMODE_BLEND;
        case BlendMode::Additive: return SDL_BLENDMODE_ADD;
        case BlendMode::Opaque: return SDL_BLENDMODE_NONE;
    }
    return SDL_BLENDMODE_BLEND;
}

}  // namespace

void SceneRenderer::drawFrame(Director& director, Size surface) {
    buildDrawList(director, surface, list_);
    draw(list_);
}

void SceneRenderer::draw(const DrawList& list) {
    SDL_Renderer* renderer = graphics_.renderer();
    batches_ = 0;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (const DrawBatch& batch : list.batches()) {
        SDL_Texture* texture = nullptr;
        if (batch.texture != DrawBatch::kUntextured) {
            const TextureKey& key = list.texture(static_cast<std::size_t>(batch.texture));
            texture = key.kind == TextureKey::Kind::Picture
                          ? graphics_.picture(key.file).texture
                          : graphics_.text(key.text, key.font, key.fontSize, key.color).texture;
            if (!texture) continue;  // an empty text
        }
        const SDL_BlendMode blend = sdlBlend(batch.blend);
        if (texture != batchTexture_ || blend != batchBlend_) {
            flush();
            batchTexture_ = texture;
            batchBlend_ = blend;
        }
        for (std::size_t i = 0; i < batch.quadCount; ++i) addQuad(list.quads()[batch.firstQuad + i]);
    }
    flush();
}

void SceneRenderer::addQuad(const Quad& quad) {
    // Large triangles overflow the software renderer's fixed-point arithmetic (it draws them
    // shifted, or crashes): a quad larger than kLargestPiece on screen goes out as a grid of
    // smaller ones. The grid starts at the texture's bottom-left corner (corner 3) and runs
    // along its bottom edge and up its left edge. Sizes on screen are output pixels, after
    // the placement.
    const Vec2 origin = placement_.toOutput(quad.position[3]);
    const Vec2 alongBottom = placement_.toOutput(quad.position[2]) - origin;
    const Vec2 upLeft = placement_.toOutput(quad.position[0]) - origin;
    const Vec2 uvOrigin = quad.uv[3];
    const Vec2 uvAlongBottom = quad.uv[2] - uvOrigin;
    const Vec2 uvUpLeft = quad.uv[0] - uvOrigin;
    const auto pieces = [](Vec2 edge) {
        return std::max(1, static_cast<int>(std::ceil(std::hypot(edge.x, edge.y) / kLargestPiece)));
    };
    const int columns = pieces(alongBottom);
    const int rows = pieces(upLeft);
    const SDL_Color color{quad.color.r, quad.color.g, quad.color.b, quad.color.a};
    const int first = static_cast<int>(vertices_.size());
    for (int row = 0; row <= rows; ++row) {
        const float up = static_cast<float>(row) / static_cast<float>(rows);
        for (int column = 0; column <= columns; ++column) {
            const float along = static_cast<float>(column) / static_cast<float>(columns);
            const Vec2 at = origin + alongBottom * along + upLeft * up;
            const Vec2 uv = uvOrigin + uvAlongBottom * along + uvUpLeft * up;
            vertices_.push_back({{at.x, at.y}, color, {uv.x, uv.y}});
        }
    }
    // Each piece as two triangles sharing its bottom-left to top-right diagonal. The software
    // renderer draws upright pictures a texel apart when the triangles share the other
    // diagonal: changing the order changes the golden pictures.
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int bottomLeft = first + row * (columns + 1) + column;
            const int bottomRight = bottomLeft + 1;
            const int topRight = bottomLeft + columns + 2;
            const int topLeft = bottomLeft + columns + 1;
            for (int corner : {bottomLeft, bottomRight, topRight, bottomLeft, topRight, topLeft}) {
                indices_.push_back(corner);
            }
        }
    }
}

void SceneRenderer::flush() {
    if (!vertices_.empty()) {
        SDL_Renderer* renderer = graphics_.renderer();
        if (batchTexture_) {
            SDL_SetTextureBlendMode(batchTexture_, batchBlend_);
        } else {
            SDL_SetRenderDrawBlendMode(renderer, batchBlend_);
        }
        SDL_RenderGeometry(renderer, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
        ++batches_;
    }
    vertices_.clear();
    indices_.clear();
    batchTexture_ = nullptr;
}

}  // namespace engine
