#pragma once

// The platform of the browser build. Of the platform seam (engine/platform/Platform.h) it
// implements all of it: picture and text sizes (WebGraphics: PNG headers, stb_truetype),
// sound through Web Audio, the store in localStorage, assets from the in-memory folder the
// page fills, the log on the browser's console, and open-URL (http and https in a new tab).
// Drawing (GlRenderer), input (WebInput) and the frame loop are the page's
// (shell/web/main.cpp). A session script's trace wraps it in the recording platform, which
// also hears what the backend reports by itself (a picture that does not decode, a refused
// store).
// Limits: WebGL 1 (OpenGL ES 2 calls); pictures are PNG only, within the limits of
// engine/picture and the context's largest texture; every font name is Liberation Sans; no
// picture is known to be opaque (everything is blended); sound plays only after the player's
// first gesture; the store is lost where the browser refuses storage.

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
    // Where the game's files are served, relative to the page (sounds are fetched from there).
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
    // The store's values as it holds them: at the start, what it read of the browser's storage.
    const std::map<std::string, int>& storeValues() const { return store_->values(); }
    void log(const std::string& line) override;
    void writeReport(const std::string& line) override;
    // Opens an http or https address in a new tab; any other is only logged.
    void openUrl(const std::string& url) override;

private:
    bool opensLinks_ = true;
    WebGraphics graphics_;
    std::unique_ptr<WebAudio> audio_;
    std::unique_ptr<WebStore> store_;
};

}  // namespace engine
