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

    explicit SceneRenderer(SdlGraphics& graphics) : graphics_(graphics) {}

    // Clears to black and draws the director's scene, `surface` pixels large (after
    // releaseUnusedPictures).
    void drawFrame(Director& director, Size surface);
    // The same, unless the frame would be the very one drawn last (no `repaint` asked for):
    // then nothing is drawn and it returns false.
    bool drawFrameIfChanged(Director& director, Size surface, bool repaint);
    // Clears to black and draws `list`.
    void draw(const DrawList& list);
    // Where the surface goes on the renderer's output (a window larger or smaller than the
    // surface, a high-DPI screen); the identity at first, as headless drawing needs.
    void setPlacement(const Letterbox& placement) { placement_ = placement; }

    // When the running or the shown scene changed since the last call, frees the pictures
    // that no node of either uses (a hidden node's picture is kept: it may show later).
    // Runs after every frame, also one that is not drawn.
    void releaseUnusedPictures(Director& director);

    // The calls to SDL_RenderGeometry the last frame needed.
    int lastBatchCount() const { return batches_; }

private:
    void addQuad(const Quad& quad);
    void flush();

    SdlGraphics& graphics_;
    Letterbox placement_;
    DrawList list_;
    DrawList previous_;  // the list drawn last by drawFrameIfChanged
    bool drewPrevious_ = false;
    // Compared, never followed: which scenes the pictures were last sorted for.
    const void* lastRunning_ = nullptr;
    const void* lastShown_ = nullptr;
    SDL_Texture* batchTexture_ = nullptr;
    SDL_BlendMode batchBlend_ = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int batches_ = 0;
};

}  // namespace engine
