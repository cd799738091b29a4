#include "engine/backends/web/GlRenderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>

#include "engine/backends/shared/TextureCache.h"
#include "engine/backends/web/WebGraphics.h"
#include "engine/render/DrawList.h"
#include "engine/render/Letterbox.h"

namespace engine {

namespace {

// Surface pixels (y down) placed on the canvas by the letterbox (scale, then offset, in canvas
// pixels), then to clip space (y up); texture colour times the quad's colour.
const char* const kVertexShader = R"(
attribute vec2 position;
attribute vec2 uv;
attribute vec4 color;
uniform vec2 canvas;
uniform float scale;
uniform vec2 offset;
varying vec2 textureUv;
varying vec4 tint;
void main() {
    vec2 placed = position * scale + offset;
    gl_Position = vec4(placed.x / canvas.x * 2.0 - 1.0, 1.0 - placed.y / canvas.y * 2.0, 0.0, 1.0);
    textureUv = uv;
    tint = color;
}
)";

// GLSL ES gives floats no default precision in a fragment shader, so without the precision line
// this would not compile.
const char* const kFragmentShader = R"(
precision mediump float;
uniform sampler2D picture;
varying vec2 textureUv;
varying vec4 tint;
void main() {
    gl_FragColor = texture2D(picture, textureUv) * tint;
}
)";

// Fixed attribute slots, shared by the binding in create() and the vertex pointers in draw(), so
// neither has to ask the program for them.
enum Attribute : GLuint { kPosition = 0, kUv = 1, kColor = 2 };

// Returns the shader's name, or 0 after printing the driver's message and deleting the shader; 0
// is never a valid shader name, so create() can test for it.
GLuint compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        std::fprintf(stderr, "drawing: a shader does not compile: %s\n", log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Sets the blending for straight, not premultiplied, alpha. A source of alpha 0.25 gives a quarter
// source plus three quarters of what is there with Alpha, and a quarter source plus all of what is
// there with Additive, clamped at full brightness.
void setBlend(BlendMode blend) {
    switch (blend) {
        case BlendMode::Alpha:
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            break;
        case BlendMode::Opaque: glDisable(GL_BLEND); break;
    }
}

// Whether any quad of `batch` reaches into the clip of `pane`.
bool shows(const ViewPane& pane, const std::vector<Quad>& quads, const DrawBatch& batch) {
    for (std::size_t i = batch.firstQuad; i < batch.firstQuad + batch.quadCount; ++i) {
        float left = pane.right, top = pane.bottom, right = pane.left, bottom = pane.top;
        for (const Vec2& corner : quads[i].position) {
            const Vec2 at = pane.toCanvas(corner);
            left = std::min(left, at.x);
            right = std::max(right, at.x);
            top = std::min(top, at.y);
            bottom = std::max(bottom, at.y);
        }
        if (left < pane.right && right > pane.left && top < pane.bottom && bottom > pane.top) return true;
    }
    return false;
}

}  // namespace

GlRenderer::~GlRenderer() = default;

bool GlRenderer::create() {
    const GLuint vertex = compile(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, kFragmentShader);
    if (!vertex || !fragment) return false;
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glBindAttribLocation(program_, kPosition, "position");
    glBindAttribLocation(program_, kUv, "uv");
    glBindAttribLocation(program_, kColor, "color");
    glLinkProgram(program_);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) return false;
    GLint largestTexture = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestTexture);
    graphics_.setLargestTexture(largestTexture);
    canvasUniform_ = glGetUniformLocation(program_, "canvas");
    scaleUniform_ = glGetUniformLocation(program_, "scale");
    offsetUniform_ = glGetUniformLocation(program_, "offset");
    textureUniform_ = glGetUniformLocation(program_, "picture");

    // The index pattern of every quad, made once: corners 0 1 2 and 0 2 3.
    std::vector<GLushort> indices;
    indices.reserve(kQuadsPerCall * 6);
    for (std::size_t quad = 0; quad < kQuadsPerCall; ++quad) {
        const auto first = static_cast<GLushort>(quad * 4);
        for (int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(first + corner));
    }
    GLuint buffers[2] = {0, 0};
    glGenBuffers(2, buffers);
    vertexBuffer_ = buffers[0];
    indexBuffer_ = buffers[1];
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);

    const std::uint8_t white[4] = {255, 255, 255, 255};
    GLuint texel = 0;
    glGenTextures(1, &texel);
    white_ = texel;
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    // What every frame draws with, set once for the context: the program, its texture unit,
    // the buffers and the three attributes.
    glUseProgram(program_);
    glUniform1i(textureUniform_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glEnableVertexAttribArray(kPosition);
    glEnableVertexAttribArray(kUv);
    glEnableVertexAttribArray(kColor);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    state_ = State{};
    return true;
}

void GlRenderer::pointAttributesAt(std::size_t firstQuad) {
    if (state_.attributesAt == firstQuad) return;
    state_.attributesAt = firstQuad;
    const auto offset = static_cast<std::uintptr_t>(firstQuad * 4 * sizeof(Vertex));
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset + offsetof(Vertex, x)));
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset + offsetof(Vertex, u)));
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset + offsetof(Vertex, r)));
}

void GlRenderer::forget() {
    state_ = State{};
    program_ = 0;
    vertexBuffer_ = 0;
    indexBuffer_ = 0;
    white_ = 0;
}

void GlRenderer::usePane(const ViewPane& pane, Size canvas) {
    const auto left = static_cast<GLint>(std::lround(pane.left));
    const auto top = static_cast<GLint>(std::lround(pane.top));
    const auto width = static_cast<GLsizei>(std::lround(pane.right) - left);
    const auto height = static_cast<GLsizei>(std::lround(pane.bottom) - top);
    const int clip[4] = {left, static_cast<int>(canvas.height) - top - height, width, height};  // GL counts rows from the bottom
    if (!std::equal(clip, clip + 4, state_.clip)) {
        glScissor(clip[0], clip[1], clip[2], clip[3]);
        std::copy(clip, clip + 4, state_.clip);
    }
    const auto scale = static_cast<float>(pane.scale);
    if (state_.scale != scale) {
        glUniform1f(scaleUniform_, scale);
        state_.scale = scale;
    }
    const auto offsetX = static_cast<float>(pane.offsetX);
    const auto offsetY = static_cast<float>(pane.offsetY);
    if (state_.offsetX != offsetX || state_.offsetY != offsetY) {
        glUniform2f(offsetUniform_, offsetX, offsetY);
        state_.offsetX = offsetX;
        state_.offsetY = offsetY;
    }
}

void GlRenderer::draw(const DrawList& list, Size canvas, const View* view) {
    calls_ = 0;
    // The context's state is set only where it changes: what the last frame left stays.
    if (state_.scissor) {
        glDisable(GL_SCISSOR_TEST);
        state_.scissor = false;
    }
    if (!(state_.canvas == canvas)) {
        glViewport(0, 0, static_cast<GLsizei>(canvas.width), static_cast<GLsizei>(canvas.height));
    }
    glClear(GL_COLOR_BUFFER_BIT);
    if (!program_) return;

    const Size surface = list.surface();
    if (surface.width <= 0 || surface.height <= 0) return;
    if (!(state_.canvas == canvas)) {
        glUniform2f(canvasUniform_, canvas.width, canvas.height);
        state_.canvas = canvas;
    }
    // The letterbox unless the page shows another view: the rule every backend places the
    // surface by, in device pixels. The bars stay black: nothing is drawn outside the panes.
    const View letterbox = View::letterbox(surface, canvas);
    const View& shown = view && !view->panes.empty() ? *view : letterbox;

    // Every quad of the frame goes up in one buffer; each batch draws its range of it, by
    // its first index while the frame's vertices are within 16-bit indices, else from
    // attributes pointed at its first quad.
    const std::vector<Quad>& quads = list.quads();
    vertices_.clear();
    vertices_.reserve(quads.size() * 4);
    for (const Quad& quad : quads) {
        for (int corner = 0; corner < 4; ++corner) {
            vertices_.push_back({quad.position[corner].x, quad.position[corner].y, quad.uv[corner].x, quad.uv[corner].y,
                                 quad.color.r, quad.color.g, quad.color.b, quad.color.a});
        }
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    const bool byIndex = quads.size() <= kQuadsPerCall;

    glEnable(GL_SCISSOR_TEST);
    state_.scissor = true;
    for (const ViewPane& pane : shown.panes) {
        if (std::lround(pane.right) <= std::lround(pane.left) || std::lround(pane.bottom) <= std::lround(pane.top)) continue;
        usePane(pane, canvas);
        // Texts are rendered at the pane's scale: sharp however large the pane shows them.
        const float textScale = textRasterScale(pane.scale);
        for (const DrawBatch& batch : list.batches()) {
            unsigned texture = white_;
            if (batch.texture != DrawBatch::kUntextured) {
                const std::size_t made = graphics_.texturesMade();
                const TextureKey& key = list.texture(static_cast<std::size_t>(batch.texture));
                const bool text = key.kind == TextureKey::Kind::Text;
                // A text this pane does not show (the strip's clock behind the magnified play
                // area) gets no texture at this pane's scale.
                if (text && !shows(pane, quads, batch)) continue;
                texture = !text ? graphics_.picture(key.file).handle
                                : graphics_.text(key.text, key.font, key.fontSize, key.color, textScale).handle;
                // Making a texture binds it: the binding is no longer the one last set here.
                if (graphics_.texturesMade() != made) state_.texture = 0;
                if (!texture) continue;  // an empty text
            }
            if (state_.texture != texture) {
                glBindTexture(GL_TEXTURE_2D, texture);
                state_.texture = texture;
            }
            if (state_.blend != static_cast<int>(batch.blend)) {
                setBlend(batch.blend);
                state_.blend = static_cast<int>(batch.blend);
            }
            for (std::size_t done = 0; done < batch.quadCount; done += kQuadsPerCall) {
                const std::size_t count = std::min(kQuadsPerCall, batch.quadCount - done);
                const std::size_t first = batch.firstQuad + done;
                pointAttributesAt(byIndex ? 0 : first);
                const auto indexOffset = static_cast<std::uintptr_t>((byIndex ? first : 0) * 6 * sizeof(GLushort));
                glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_SHORT,
                               reinterpret_cast<const void*>(indexOffset));
                ++calls_;
            }
        }
    }
}

}  // namespace engine
