/*
 * Supplies sizes and GL textures for pictures and text, and tells the page when its decoded
 * pictures are needed again. The texture cache calls back into this class to make what it lacks: a
 * picture passes a header check and is then uploaded from the page, a text is rasterized and
 * uploaded from memory. Sizes need no GL context, since they come from file headers and the font
 * alone. Each texture made is left bound and counted, and releasing textures also goes through the
 * list of uploaded pictures.
 */
#include "engine/backends/web/WebGraphics.h"

#include <GLES2/gl2.h>
#include <emscripten.h>

#include <optional>

#include "engine/backends/web/WebPicture.h"

namespace engine {

namespace {

std::size_t madeSoFar = 0;  // textures made, each bound as it was made

// The bound texture sampled smoothly and clamped at its edges (WebGL 1 allows repeating only
// for power-of-two sizes).
void sampleSmoothly() {
    // The default filter reads mipmaps, and none are made here; without this line the texture
    // would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// A texture of straight-alpha RGBA rows, top row first.
unsigned upload(int width, int height, const std::uint8_t* rgba) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    ++madeSoFar;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    sampleSmoothly();
    return name;
}

void destroy(unsigned name) {
    const GLuint dead = name;
    glDeleteTextures(1, &dead);
}

}  // namespace

WebGraphics::WebGraphics(ReadAsset readAsset, LogLine log)
    : readAsset_(std::move(readAsset)),
      log_(std::move(log)),
      cache_({[this](const std::string& file, std::string& problem) { return makePicture(file, problem); },
              [this](const std::string& text, const std::string& font, int pixels, Color3 color) {
                  (void)font;  // every font the game names is drawn as Liberation Sans
                  return makeText(text, pixels, color, 1.0f);
              },
              upload, destroy, log_,
              [this](const std::string& text, const std::string& font, int pixels, Color3 color, float scale) {
                  (void)font;
                  return makeText(text, pixels, color, scale);
              }}) {}

WebGraphics::~WebGraphics() = default;

std::size_t WebGraphics::texturesMade() const { return madeSoFar; }

const TextRasterizer& WebGraphics::font() {
    if (!fontTried_) {
        // Set before the attempt, so a missing or bad font is read and logged once and not at
        // every text.
        fontTried_ = true;
        const std::optional<std::string> bytes = readAsset_(kFontFile, 0).bytes;
        if (!bytes || !rasterizer_.load(*bytes)) {
            log_(std::string("font \"") + kFontFile + "\" is missing or not a TrueType file; text is not drawn");
        }
    }
    return rasterizer_;
}

std::string WebGraphics::headerProblem(const std::string& file, PictureDimensions& size) {
    const AssetFileRead head = readAsset_(file, kWebPictureHeaderBytes);
    // On a failed read `size` keeps the caller's value; otherwise it takes what the check found,
    // even beside a problem.
    if (!head.bytes) return head.problem;
    const PictureHeaderCheck check = checkWebPictureHeader(*head.bytes, limits_);
    size = check.size;
    return check.problem;
}

Size WebGraphics::pictureSize(const std::string& file) {
    if (auto known = sizes_.find(file); known != sizes_.end()) return known->second;
    PictureDimensions header;
    const std::string problem = headerProblem(file, header);
    Size size{static_cast<float>(kPlaceholderSize), static_cast<float>(kPlaceholderSize)};
    if (problem.empty()) size = {static_cast<float>(header.width), static_cast<float>(header.height)};
    else cache_.reportPicture(file, problem);
    // The placeholder's size is remembered too, so a bad file is read and reported here only once.
    sizes_[file] = size;
    return size;
}

Size WebGraphics::textSize(const std::string& text, const std::string& font, float fontSize) {
    (void)font;  // every font the game names is drawn as Liberation Sans
    // The parameter `font` hides the method of that name, hence `this->`.
    return this->font().measure(text, textPixels(fontSize));
}

WebGraphics::Texture WebGraphics::makePicture(const std::string& file, std::string& problem) {
    // The header first: the context cannot take a texture over its limits (the page decodes
    // none that is over them).
    PictureDimensions header;
    problem = headerProblem(file, header);
    if (!problem.empty()) return {};
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // Counted before the upload can fail: the binding has moved even if the texture is deleted
    // again just below.
    ++madeSoFar;
    int width = 0, height = 0;
    if (!uploadPagePicture(file, width, height, problem)) {
        glDeleteTextures(1, &name);
        return {};
    }
    // Acts on the bound texture, so `name` must still be bound here.
    sampleSmoothly();
    uploaded_.insert(file);
    return {name, width, height};
}

// Tells the page of each uploaded picture not in `keep`, or of all of them when `keep` is null,
// and takes it off the list. A page without the hook is simply not told. The name is passed before
// the erase, which ends the string's life.
void WebGraphics::decodeAgain(const std::unordered_set<std::string>* keep) {
    for (auto it = uploaded_.begin(); it != uploaded_.end();) {
        if (keep && keep->count(*it)) {
            ++it;
            continue;
        }
        EM_ASM({ if (Module.sleuthPictureReleased) Module.sleuthPictureReleased(UTF8ToString($0)); }, it->c_str());
        it = uploaded_.erase(it);
    }
}

void WebGraphics::releasePicturesExcept(const std::unordered_set<std::string>& keep) {
    cache_.releasePicturesExcept(keep);
    // The same set goes to both, so the list keeps matching the textures that were spared.
    decodeAgain(&keep);
}

void WebGraphics::dropTextures() {
    cache_.destroyAll();
    decodeAgain(nullptr);
}

// Sizes and the loaded font are kept, as neither depends on the context.
void WebGraphics::forgetTextures() {
    cache_.forgetAll();
    decodeAgain(nullptr);
}

WebGraphics::Texture WebGraphics::makeText(const std::string& text, int pixels, Color3 color, float scale) {
    const TextRasterizer::Image image = font().render(text, pixels, color, scale);
    // With no font or nothing to draw, no GL texture is made, so the binding and the count stay as
    // they were.
    if (image.rgba.empty()) return {};
    return {upload(image.width, image.height, image.rgba.data()), image.width, image.height};
}

}  // namespace engine
