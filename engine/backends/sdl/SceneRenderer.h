#pragma once

// Draws the core's draw list onto an SDL renderer.
//
// Each batch's texture key becomes a texture of SdlGraphics; its quads go to
// SDL_RenderGeometry with their colours as vertex colours. Consecutive batches that come out
// as the same SDL texture and blend mode (two missing pictures share the placeholder) go out
// as one call. Untextured quads are drawn in their colour alone. An upright quad goes out as
// four corners in the order the software renderer copies as a rectangle; other quads in
// pieces (see kLargestPiece).

#include <SDL.h>

#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/DrawList.h"
#include "engine/render/Letterbox.h"
#include "engine/render/FramePolicy.h"

namespace engine {

class Director;
class SdlGraphics;

class SceneRenderer {
public:
    // The longest side, in pixels on screen, of one piece of a turned or skewed quad.
    static constexpr float kLargestPiece = 256.0f;

    // The quad's edges run along the surface's axes with the texture's rows across: SDL's
    // software renderer copies it as a rectangle.
    static bool isUpright(const Quad& quad);

    explicit SceneRenderer(SdlGraphics& graphics);

    // Clears to black and draws the director's scene, `surface` pixels large (after
    // releaseUnusedPictures), whatever was drawn before: a screenshot's frame.
    void drawFrame(Director& director, Size surface);
    // The frame as the frame policy has it (engine/render/FramePolicy.h): drawn unless it is
    // the very one drawn last and no repaint is due (`repaint`: the window asked for one);
    // false when nothing was drawn.
    bool drawFrameIfChanged(Director& director, Size surface, bool repaint);
    // Clears to black and draws `list`.
    void draw(const DrawList& list);
    // Where the surface goes on the renderer's output (a window larger or smaller than the
    // surface, a high-DPI screen); the identity at first, as headless drawing needs.
    void setPlacement(const Letterbox& placement) { placement_ = placement; }

    // When the running or the shown scene changed since the last call, frees the pictures
    // that no node of either uses (a hidden node's picture is kept: it may show later).
    // Runs after every frame, also one that is not drawn.
    void releaseUnusedPictures(Director& director) { policy_.releaseUnusedPictures(director); }

    // Frames drawn through drawFrameIfChanged since the start.
    long long framesDrawn() const { return policy_.draws(); }

    // The calls to SDL_RenderGeometry the last frame needed.
    int lastBatchCount() const { return batches_; }

private:
    void addQuad(const Quad& quad);
    void flush();

    SdlGraphics& graphics_;
    Letterbox placement_;
    FramePolicy policy_;
    DrawList screenshot_;  // a screenshot's frame, drawn whatever the policy says
    SDL_Texture* batchTexture_ = nullptr;
    SDL_BlendMode batchBlend_ = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int batches_ = 0;
};

}  // namespace engine
