#pragma once

// Submits the frame's draw list through OpenGL ES 2 (WebGL 1 in the browser): one draw call
// per batch, the context's state (texture, blending, attributes, placement) set only where it
// changes from what the renderer last set, the surface placed on the canvas by the shared letterbox rule
// (engine/render/Letterbox.h), black around it.
// Quads become two triangles sharing their corner 0 - corner 2 diagonal; an untextured quad
// samples a white texel, so one program draws everything. Each pane's texts are rendered at
// that pane's scale (engine/backends/shared/TextureCache.h, textRasterScale), for the same
// box; a text outside a pane's clip is not drawn there.

#include <cstdint>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class DrawList;
struct View;
struct ViewPane;
class WebGraphics;

class GlRenderer {
public:
    // Quads in one draw call at most: 16-bit indices reach 65,536 vertices.
    static constexpr std::size_t kQuadsPerCall = 65536 / 4;

    explicit GlRenderer(WebGraphics& graphics) : graphics_(graphics) {}
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Makes the program, buffers and white texel in the current context (again after a lost
    // context: the old names died with it). False when the context cannot compile them.
    bool create();
    // Forgets the names of a lost context without deleting them.
    void forget();

    // Clears the canvas (`canvas` device pixels) to black and draws `list` into the letterbox
    // of its surface, or into each pane of `view` (engine/render/Letterbox.h) when given.
    void draw(const DrawList& list, Size canvas, const View* view = nullptr);

    // Draw calls of the last frame.
    int lastCallCount() const { return calls_; }

private:
    struct Vertex {
        float x, y;  // surface pixels, y down
        float u, v;
        std::uint8_t r, g, b, a;
    };

    // What the renderer last set in the context; unknown (a value never set) after create().
    struct State {
        unsigned texture = 0;
        int blend = -1;
        bool scissor = true;
        std::size_t attributesAt = static_cast<std::size_t>(-1);
        Size canvas{-1.0f, -1.0f};
        // The pane last drawn: its clip (x, y from the bottom, width, height) and placement.
        int clip[4] = {-1, -1, -1, -1};
        float scale = -1.0f;
        float offsetX = -1.0f, offsetY = -1.0f;
    };
    // Sets the clip and the placement of `pane`, where they differ from the last pane's.
    void usePane(const ViewPane& pane, Size canvas);
    void pointAttributesAt(std::size_t firstQuad);

    WebGraphics& graphics_;
    State state_;
    unsigned program_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    unsigned white_ = 0;
    int canvasUniform_ = -1;
    int scaleUniform_ = -1;
    int offsetUniform_ = -1;
    int textureUniform_ = -1;
    std::vector<Vertex> vertices_;
    int calls_ = 0;
};

}  // namespace engine
