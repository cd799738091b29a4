#pragma once

// The platform of the browser build: pictures and text from WebGraphics, sound through Web
// Audio, the store in localStorage, assets from the in-memory folder the page fills, the log
// on the browser's console.

#include <functional>
#include <memory>
#include <string>

#include "engine/backends/web/WebAudio.h"
#include "engine/backends/web/WebGraphics.h"
#include "engine/backends/web/WebStore.h"
#include "engine/backends/recording/RecordingPlatform.h"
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

    // Where the backend's own problems (a picture that does not decode, a refused store) go:
    // by default the console; a trace routes them through its record first.
    void setLogRoute(std::function<void(const std::string& line)> route) { logRoute_ = std::move(route); }
    // One line on the console, recorded nowhere.
    static void writeToConsole(const std::string& line);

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
    void report(const std::string& line);

    std::function<void(const std::string& line)> logRoute_;
    WebGraphics graphics_;
    std::unique_ptr<WebAudio> audio_;
    std::unique_ptr<WebStore> store_;
};

// A platform that records every call for the session trace and passes it on to `inner`, as
// the desktop's trace does: its records are what the session runner writes out.
class TracedPlatform : public Platform {
public:
    explicit TracedPlatform(WebPlatform& inner);
    ~TracedPlatform() override;

    RecordingPlatform& recorder() { return *recorder_; }

    Size pictureSize(const std::string& file) override { return inner_.pictureSize(file); }
    Size textSize(const std::string& text, const std::string& font, float fontSize) override {
        return inner_.textSize(text, font, fontSize);
    }
    std::optional<std::string> readAsset(const std::string& name) override { return inner_.readAsset(name); }
    void reloadDrawingResources() override { inner_.reloadDrawingResources(); }
    Audio& audio() override;
    KeyValueStore& store() override;
    void log(const std::string& line) override;
    // Recorded only: a script opens no page.
    void openUrl(const std::string& url) override;
    void engineEvent(const EngineEvent& event) override;

private:
    WebPlatform& inner_;
    std::unique_ptr<RecordingPlatform> recorder_;
};

}  // namespace engine
