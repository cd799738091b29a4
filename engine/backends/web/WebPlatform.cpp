#include "engine/backends/web/WebPlatform.h"

#include <emscripten.h>

#include <cstdio>
#include <fstream>
#include <iterator>


// clang-format off
EM_JS(void, sleuth_open_url, (const char* url), {
    try { window.open(UTF8ToString(url), "_blank", "noopener"); } catch (e) {}
});
// clang-format on

namespace engine {

namespace {

// A name inside the asset folder: not absolute and with no ".." part.
bool safeAssetName(const std::string& name) {
    if (name.empty() || name.front() == '/') return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = name.find('/', start);
        if (name.compare(start, end == std::string::npos ? std::string::npos : end - start, "..") == 0) return false;
        if (end == std::string::npos) return true;
        start = end + 1;
    }
}

bool isWebAddress(const std::string& url) { return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0; }

}  // namespace

WebPlatform::WebPlatform()
    : graphics_([this](const std::string& name) { return readAsset(name); },
                [this](const std::string& line) { report(line); }) {
    audio_ = std::make_unique<WebAudio>(kAssetAddress);
    store_ = std::make_unique<WebStore>([this](const std::string& line) { report(line); });
}

WebPlatform::~WebPlatform() = default;

Size WebPlatform::pictureSize(const std::string& file) { return graphics_.pictureSize(file); }

Size WebPlatform::textSize(const std::string& text, const std::string& font, float fontSize) {
    return graphics_.textSize(text, font, fontSize);
}

std::optional<std::string> WebPlatform::readAsset(const std::string& name) {
    if (!safeAssetName(name)) return std::nullopt;
    std::ifstream file(std::string(kAssetFolder) + "/" + name, std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void WebPlatform::reloadDrawingResources() { graphics_.dropTextures(); }

void WebPlatform::log(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

void WebPlatform::openUrl(const std::string& url) {
    log("open " + url);
    if (opensLinks_ && isWebAddress(url)) sleuth_open_url(url.c_str());
}

}  // namespace engine
