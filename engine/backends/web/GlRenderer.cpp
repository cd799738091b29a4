#include "engine/backends/web/GlRenderer.h"

#include <GLES2/gl2.h>

#include "engine/backends/web/WebGraphics.h"

namespace engine {

GlRenderer::~GlRenderer() = default;

bool GlRenderer::create() { return true; }

void GlRenderer::forget() {
    program_ = 0;
    vertexBuffer_ = 0;
    indexBuffer_ = 0;
}

void GlRenderer::beginFrame(Size surface, Size canvas) {
    surface_ = surface;
    glViewport(0, 0, static_cast<GLsizei>(canvas.width), static_cast<GLsizei>(canvas.height));
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    (void)graphics_;
}

}  // namespace engine
