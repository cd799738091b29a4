#include "engine/backends/web/WebPlatform.h"

#include <emscripten.h>

#include <cstdio>

#include "engine/backends/web/PageFiles.h"

// clang-format off
EM_JS(void, sleuth_open_url, (const char* url), {
    try { window.open(UTF8ToString(url), "_blank", "noopener"); } catch (e) {}
});
// clang-format on

namespace engine {

namespace {

bool isWebAddress(const std::string& url) { return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0; }

}  // namespace

WebPlatform::WebPlatform()
    : graphics_([](const std::string& name, std::size_t count) { return readPageFile(name, count); },
                [this](const std::string& line) { report(line); }) {
    audio_ = std::make_unique<WebAudio>(kAssetAddress);
    // The store reads localStorage while being constructed and may log then, so `report` can run
    // before this constructor ends.
    store_ = std::make_unique<WebStore>([this](const std::string& line) { report(line); });
}

WebPlatform::~WebPlatform() = default;

Size WebPlatform::pictureSize(const std::string& file) { return graphics_.pictureSize(file); }

Size WebPlatform::textSize(const std::string& text, const std::string& font, float fontSize) {
    return graphics_.textSize(text, font, fontSize);
}

std::optional<std::string> WebPlatform::readAsset(const std::string& name) {
    return readPageFile(name, 0).bytes;
}

// Deletes the textures, so the context must still be alive; after a lost one, forgetTextures is
// the call.
void WebPlatform::reloadDrawingResources() { graphics_.dropTextures(); }

// The game's debug lines go to the console only when the page is asked for them (?verbose, as
// the desktop's --verbose); what the platform finds wrong (a picture that does not decode, a
// damaged store) is always shown there.
void WebPlatform::log(const std::string& line) {
    static const bool verbose = EM_ASM_INT({ return Module.sleuthVerbose ? 1 : 0; }) != 0;
    if (verbose) std::fprintf(stdout, "%s\n", line.c_str());
}

void WebPlatform::writeReport(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

void WebPlatform::openUrl(const std::string& url) {
    log("open " + url);
    if (opensLinks_ && isWebAddress(url)) sleuth_open_url(url.c_str());
}

}  // namespace engine
