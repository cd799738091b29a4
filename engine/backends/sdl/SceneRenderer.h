#pragma once

// Draws the core's draw list onto an SDL renderer.
//
// Each batch's texture key becomes a texture of SdlGraphics; its quads go to
// SDL_RenderGeometry with their colours as vertex colours. Consecutive batches that come out
// as the same SDL texture and blend mode (two missing pictures share the placeholder) go out
// as one call. Untextured quads are drawn in their colour alone.

#include <SDL.h>

#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/DrawList.h"
#include "engine/render/Letterbox.h"

namespace engine {

class Director;
class SdlGraphics;

class SceneRenderer {
public:
    // The longest side, in pixels on screen, of one piece of a drawn quad.
    static constexpr float kLargestPiece = 256.0f;

    explicit SceneRenderer(SdlGraphics& graphics) : graphics_(graphics) {}

    // Clears to black and draws the director's scene, `surface` pixels large.
    void drawFrame(Director& director, Size surface);
    // Clears to black and draws `list`.
    void draw(const DrawList& list);
    // Where the surface goes on the renderer's output (a window larger or smaller than the
    // surface, a high-DPI screen); the identity at first, as headless drawing needs.
    void setPlacement(const Letterbox& placement) { placement_ = placement; }

    // The calls to SDL_RenderGeometry the last frame needed.
    int lastBatchCount() const { return batches_; }

private:
    void addQuad(const Quad& quad);
    void flush();

    SdlGraphics& graphics_;
    Letterbox placement_;
    DrawList list_;
    SDL_Texture* batchTexture_ = nullptr;
    SDL_BlendMode batchBlend_ = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int batches_ = 0;
};

}  // namespace engine
