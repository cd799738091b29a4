#pragma once

// Submits a frame to the WebGL (OpenGL ES 2) context: the surface is drawn into the
// letterboxed rectangle of the canvas, black around it.

#include "engine/backends/web/WebInput.h"
#include "engine/base/Geometry.h"

namespace engine {

class WebGraphics;

class GlRenderer {
public:
    explicit GlRenderer(WebGraphics& graphics) : graphics_(graphics) {}
    ~GlRenderer();

    // Makes the program and buffers in the current context (again after a lost context:
    // the old names died with it). False when the context cannot compile them.
    bool create();
    // Forgets the names of a lost context without deleting them.
    void forget();

    // Clears the canvas, `canvas` device pixels, to black and sets up drawing of a `surface`
    // pixels large frame into its letterbox.
    void beginFrame(Size surface, Size canvas);

private:
    WebGraphics& graphics_;
    unsigned program_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    Size surface_;
};

}  // namespace engine
