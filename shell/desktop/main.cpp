// sleuth: the game on the desktop, in a window or headless, with the session runner.

#include <SDL.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Options.h"
#include "Script.h"
#include "Session.h"
#include "Trace.h"
#include "engine/backends/headless/OffscreenDisplay.h"
#include "engine/backends/recording/RecordingPlatform.h"
#include "engine/backends/sdl/FileStore.h"
#include "engine/backends/sdl/SceneRenderer.h"
#include "engine/backends/sdl/SdlGraphics.h"
#include "engine/backends/sdl/SdlPlatform.h"
#include "engine/backends/sdl/WindowDisplay.h"
#include "engine/director/Director.h"
#include "game/app/Entries.h"

namespace {

constexpr int kBadUsage = 2;

std::string defaultAssetFolder() {
    char* base = SDL_GetBasePath();
    std::string folder = base ? std::string(base) + "assets" : std::string("assets");
    SDL_free(base);
    return folder;
}

bool readScript(const std::string& path, std::string& text, std::string& error) {
    if (path == "-") {
        text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        return true;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "option --script: the file \"" + path + "\" does not open";
        return false;
    }
    text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const std::optional<sleuth::Options> parsed = sleuth::parseOptions(arguments, error);
    if (!parsed) {
        std::fprintf(stderr, "sleuth: %s\n%s", error.c_str(), sleuth::usage());
        return kBadUsage;
    }
    const sleuth::Options& options = *parsed;

    std::vector<sleuth::Command> script;
    if (!options.script.empty()) {
        std::string text;
        std::optional<std::vector<sleuth::Command>> commands;
        if (!readScript(options.script, text, error) || !(commands = sleuth::parseScript(text, error))) {
            std::fprintf(stderr, "sleuth: %s\n", error.c_str());
            return kBadUsage;
        }
        script = std::move(*commands);
    }

    sleuth::Trace trace;
    if (!options.trace.empty() && !trace.open(options.trace, error)) {
        std::fprintf(stderr, "sleuth: %s\n", error.c_str());
        return kBadUsage;
    }

    // Headless: no window, no sound device, and nothing written to disk unless asked for.
    if (options.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    engine::SdlPlatform::Options platformOptions;
    platformOptions.assetFolder = options.assets.empty() ? defaultAssetFolder() : options.assets;
    platformOptions.audioDevice = options.headless ? engine::SdlAudio::Device::None : engine::SdlAudio::Device::System;
    platformOptions.storePath = !options.store.empty()  ? options.store
                                : options.headless       ? std::string()
                                                         : engine::FileStore::defaultPath();
    engine::SdlPlatform platform(platformOptions);
    // Every call of the game and the engine is recorded for the trace, and passed on.
    engine::RecordingPlatform recording(platform);
    if (trace.isOpen()) {
        recording.setRecordSink([&trace](const engine::PlatformRecord& record) { trace.write(record.toJson()); }, false);
    } else {
        recording.setRecordSink(nullptr, false);
    }

    const engine::Size surface{static_cast<float>(options.width), static_cast<float>(options.height)};
    engine::OffscreenDisplay offscreen;
    engine::WindowDisplay window;
    const bool opened = options.headless ? offscreen.open(surface, error)
                                         : window.open("Sleuth", surface, options.fullscreen, error);
    if (!opened) {
        std::fprintf(stderr, "sleuth: %s\n", error.c_str());
        return 1;
    }
    SDL_Renderer* renderer = options.headless ? offscreen.renderer() : window.renderer();
    engine::SdlGraphics graphics(renderer, platformOptions.assetFolder,
                                 [&platform](const std::string& line) { platform.reportProblem(line); });
    platform.setGraphics(&graphics);
    engine::SceneRenderer sceneRenderer(graphics);

    int status = 0;
    {
        engine::Director director(recording);
        director.random().seed(options.seed);
        sleuth::Session::Parts parts{director, recording, sceneRenderer, surface, options.headless ? nullptr : &window,
                                     trace, sleuth::surfaceReady, nullptr};
        parts.screenshot = [&](const std::string& path, std::string& reason) {
            sceneRenderer.drawFrame(director, surface);
            return options.headless ? offscreen.savePng(path, reason) : window.savePng(path, reason);
        };
        sleuth::Session session(parts);
        status = options.headless ? session.runHeadless(script) : session.runWindow(script);
    }
    platform.setGraphics(nullptr);
    return status;
}
