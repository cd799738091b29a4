#include "engine/backends/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_set>

#include "engine/backends/sdl/SdlGraphics.h"
#include "engine/director/Director.h"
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

SceneRenderer::SceneRenderer(SdlGraphics& graphics)
    : graphics_(graphics),
      policy_([&graphics](const std::unordered_set<std::string>& keep) { graphics.releasePicturesExcept(keep); }) {}

void SceneRenderer::drawFrame(Director& director, Size surface) {
    releaseUnusedPictures(director);
    buildDrawList(director, surface, screenshot_);
    draw(screenshot_);
}

bool SceneRenderer::drawFrameIfChanged(Director& director, Size surface, bool repaint) {
    if (repaint) policy_.repaintNextFrame();
    const DrawList* frame = policy_.nextFrame(director, surface);
    if (!frame) return false;
    draw(*frame);
    return true;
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
                          ? graphics_.picture(key.file).handle
                          : graphics_.text(key.text, key.font, key.fontSize, key.color).handle;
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

bool SceneRenderer::isUpright(const Quad& quad) {
    // Texture order TL, TR, BR, BL: the top and bottom edges level, the sides plumb. A mirrored
    // picture is upright too; a quarter turn is not (its texture's rows would run down).
    const Vec2* p = quad.position;
    return p[0].y == p[1].y && p[2].y == p[3].y && p[0].x == p[3].x && p[1].x == p[2].x;
}

void SceneRenderer::addQuad(const Quad& quad) {
    const SDL_Color color{quad.color.r, quad.color.g, quad.color.b, quad.color.a};
    const int first = static_cast<int>(vertices_.size());
    if (isUpright(quad)) {
        // The software renderer copies two triangles as one rectangle (a plain or scaled blit,
        // exact to the texel) when they are (TL, TR, BR) and (TL, BR, BL) of an upright quad;
        // other orders go through its triangle filler, slower and a texel off in places. A
        // rectangle also needs no pieces: the filler's fault below is not on this path.
        // A mirrored picture is the same rectangle with its texture flipped: the corners go out
        // in the order they have on screen.
        const bool mirroredAcross = quad.position[1].x < quad.position[0].x;
        const bool mirroredUpDown = quad.position[3].y < quad.position[0].y;
        const int topLeft = (mirroredAcross ? 1 : 0) ^ (mirroredUpDown ? 3 : 0);
        for (int onScreen = 0; onScreen < 4; ++onScreen) {
            // Mirroring across swaps 0 with 1 and 3 with 2 (x ^ 1); up-down swaps 0 with 3 and
            // 1 with 2 (x ^ 3).
            const int i = onScreen ^ topLeft;
            const Vec2 at = placement_.toOutput(quad.position[i]);
            vertices_.push_back({{at.x, at.y}, color, {quad.uv[i].x, quad.uv[i].y}});
        }
        for (int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + corner);
        return;
    }
    // Large triangles overflow the software renderer's fixed-point arithmetic (it draws them
    // shifted, or crashes): a turned or skewed quad larger than kLargestPiece on screen goes
    // out as a grid of smaller ones. The grid starts at the texture's top-left corner and runs
    // along its top edge and down its left edge. Sizes on screen are output pixels, after the
    // placement.
    const Vec2 origin = placement_.toOutput(quad.position[0]);
    const Vec2 alongTop = placement_.toOutput(quad.position[1]) - origin;
    const Vec2 downLeft = placement_.toOutput(quad.position[3]) - origin;
    const Vec2 uvOrigin = quad.uv[0];
    const Vec2 uvAlongTop = quad.uv[1] - uvOrigin;
    const Vec2 uvDownLeft = quad.uv[3] - uvOrigin;
    const auto pieces = [](Vec2 edge) {
        return std::max(1, static_cast<int>(std::ceil(std::hypot(edge.x, edge.y) / kLargestPiece)));
    };
    const int columns = pieces(alongTop);
    const int rows = pieces(downLeft);
    for (int row = 0; row <= rows; ++row) {
        const float down = static_cast<float>(row) / static_cast<float>(rows);
        for (int column = 0; column <= columns; ++column) {
            const float along = static_cast<float>(column) / static_cast<float>(columns);
            const Vec2 at = origin + alongTop * along + downLeft * down;
            const Vec2 uv = uvOrigin + uvAlongTop * along + uvDownLeft * down;
            vertices_.push_back({{at.x, at.y}, color, {uv.x, uv.y}});
        }
    }
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int topLeft = first + row * (columns + 1) + column;
            const int topRight = topLeft + 1;
            const int bottomRight = topLeft + columns + 2;
            const int bottomLeft = topLeft + columns + 1;
            for (int corner : {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft}) {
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
