#pragma once

// Draws what the director shows onto an SDL renderer.
//
// Every picture, text and particle is an affine quad handed to SDL_RenderGeometry, with the
// node's opacity (and a particle's colour) as its vertex colour. Consecutive quads that share
// a texture and a blend mode go out as one call. A screen change through black is a black
// rectangle over the frame with the director's fade.

#include <SDL.h>

#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class Director;
class Node;
class SdlGraphics;
struct AffineTransform;

class SceneRenderer {
public:
    // The longest side, in pixels on screen, of one piece of a drawn quad.
    static constexpr float kLargestPiece = 256.0f;

    explicit SceneRenderer(SdlGraphics& graphics) : graphics_(graphics) {}

    // Clears to black and draws the director's scene, `surface` pixels large (y up in the
    // scene, y down on the renderer).
    void drawFrame(Director& director, Size surface);

    // The calls to SDL_RenderGeometry the last frame needed.
    int lastBatchCount() const { return batches_; }

    // One textured quad: the rectangle (0, 0, width, height) of a node's own space under
    // `toWorld`, with texture coordinates over the whole texture.
    void addQuad(SDL_Texture* texture, SDL_BlendMode blend, const AffineTransform& toWorld, float width,
                 float height, SDL_Color color);
    void flush();

private:
    void drawNode(Node& node, const AffineTransform& toWorld);

    SdlGraphics& graphics_;
    float surfaceHeight_ = 0.0f;
    SDL_Texture* batchTexture_ = nullptr;
    SDL_BlendMode batchBlend_ = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int batches_ = 0;
};

}  // namespace engine
