#pragma once

// What the headless program draws with, for a benchmark: the desktop platform without sound,
// SDL's software renderer into memory, its pictures and text, the scene renderer and a
// director, all on one surface.

#include <memory>
#include <string>

#include "engine/backends/sdl/OffscreenDisplay.h"
#include "engine/backends/sdl/SceneRenderer.h"
#include "engine/backends/sdl/SdlGraphics.h"
#include "engine/backends/sdl/SdlPlatform.h"
#include "engine/director/Director.h"

namespace engine::bench {

struct HeadlessDrawing {
    HeadlessDrawing(Size surface, const std::string& assetFolder) : size(surface) {
        SdlPlatform::Options options;
        options.assetFolder = assetFolder;
        options.openAudio = false;
        options.logToStandardError = false;
        platform = std::make_unique<SdlPlatform>(options);
        std::string error;
        display.open(size, error);
        graphics = std::make_unique<SdlGraphics>(display.renderer(), assetFolder, [](const std::string&) {});
        platform->setGraphics(graphics.get());
        renderer = std::make_unique<SceneRenderer>(*graphics);
        director = std::make_unique<Director>(*platform);
    }

    ~HeadlessDrawing() {
        director.reset();
        platform->setGraphics(nullptr);
    }

    HeadlessDrawing(const HeadlessDrawing&) = delete;
    HeadlessDrawing& operator=(const HeadlessDrawing&) = delete;

    Size size;
    std::unique_ptr<SdlPlatform> platform;
    OffscreenDisplay display;
    std::unique_ptr<SdlGraphics> graphics;
    std::unique_ptr<SceneRenderer> renderer;
    std::unique_ptr<Director> director;
};

}  // namespace engine::bench
