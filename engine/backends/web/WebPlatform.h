#pragma once

// The platform of the browser build: pictures and text from WebGraphics, sound through Web
// Audio, the store in localStorage, assets from the in-memory folder the page fills, the log
// on the browser's console. A session script's trace wraps it in the recording platform,
// which also hears what the backend reports by itself (a picture that does not decode, a
// refused store).

#include <functional>
#include <memory>
#include <string>

#include "engine/backends/web/WebAudio.h"
#include "engine/backends/web/WebGraphics.h"
#include "engine/backends/web/WebStore.h"
#include "engine/platform/Platform.h"

namespace engine {

class WebPlatform : public Platform {
public:
    // Where the page puts the asset files it has loaded.
    static constexpr const char* kAssetFolder = "/assets";
    // Where the same files are served, relative to the page (sounds are fetched from there).
    static constexpr const char* kAssetAddress = "assets";

    WebPlatform();
    ~WebPlatform() override;

    WebGraphics& graphics() { return graphics_; }

    // A session script opens no page: links are then only logged.
    void setOpensLinks(bool opens) { opensLinks_ = opens; }

    Size pictureSize(const std::string& file) override;
    Size textSize(const std::string& text, const std::string& font, float fontSize) override;
    std::optional<std::string> readAsset(const std::string& name) override;
    void reloadDrawingResources() override;
    Audio& audio() override { return *audio_; }
    KeyValueStore& store() override { return *store_; }
    void log(const std::string& line) override;
    // Opens an http or https address in a new tab; any other is only logged.
    void openUrl(const std::string& url) override;

private:
    bool opensLinks_ = true;
    WebGraphics graphics_;
    std::unique_ptr<WebAudio> audio_;
    std::unique_ptr<WebStore> store_;
};

}  // namespace engine
