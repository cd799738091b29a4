// Pictures on SDL's software renderer: what cannot be read, decoded or held becomes the
// placeholder with one log line, before anything large is allocated.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/sdl/OffscreenDisplay.h"
#include "engine/backends/sdl/SdlGraphics.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

void writePng(const std::string& path, int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 20, 200, 90, 255));
    IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
}

// The 33 bytes of a PNG's signature and IHDR chunk, claiming `width` x `height`, and a few
// bytes of nothing: a decoder would allocate the whole claimed picture before it failed.
std::string lyingPng(std::uint32_t width, std::uint32_t height) {
    std::string bytes("\x89PNG\r\n\x1a\n", 8);
    auto word = [&bytes](std::uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((value >> shift) & 0xff);
    };
    word(13);
    bytes += "IHDR";
    word(width);
    word(height);
    bytes += std::string("\x08\x06\0\0\0", 5);
    word(0);  // the chunk's check sum
    return bytes + std::string(36, '\0');
}

class SdlPictures : public ::testing::Test {
protected:
    void SetUp() override {
        writePng(assets + "/small.png", 8, 6);
        // Two dots inside a name leave no folder: the asset rule every backend shares.
        writePng(assets + "/a..b.png", 5, 3);
        writePng(assets + "/widest.png", 4096, 1);
        writePng(assets + "/too-wide.png", 4097, 1);
        std::ofstream(assets + "/claims-huge.png", std::ios::binary) << lyingPng(30000, 30000);
        writePng(assets + "/cut-short.png", 16, 16);
        fs::resize_file(assets + "/cut-short.png", 60);
        SDL_Surface* bitmap = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_SaveBMP(bitmap, (assets + "/bitmap.png").c_str());
        SDL_FreeSurface(bitmap);
        fs::create_directories(assets + "/folder.png");
        ASSERT_EQ(::mkfifo((assets + "/pipe.png").c_str(), 0600), 0);
        fs::create_symlink("/dev/zero", assets + "/zero.png");

        std::string error;
        ASSERT_TRUE(display.open({64, 64}, error)) << error;
        graphics = std::make_unique<SdlGraphics>(display.renderer(), assets,
                                                 [this](const std::string& line) { log.push_back(line); });
    }
    void TearDown() override { graphics.reset(); }

    int linesNaming(const std::string& text) const {
        int naming = 0;
        for (const std::string& line : log) naming += line.find(text) != std::string::npos;
        return naming;
    }

    const sleuth::testing::TempFolder folder{"sdl-pictures"};
    const std::string assets = folder.path();
    OffscreenDisplay display;
    std::unique_ptr<SdlGraphics> graphics;
    std::vector<std::string> log;
};

TEST_F(SdlPictures, PicturesWithinTheLimitsDecodeAtTheirSize) {
    EXPECT_EQ(graphics->pictureSize("small.png"), (Size{8, 6}));
    EXPECT_EQ(graphics->pictureSize("widest.png"), (Size{4096, 1}));
    EXPECT_EQ(graphics->pictureSize("a..b.png"), (Size{5, 3}));
    EXPECT_NE(graphics->picture("small.png").handle, nullptr);
    EXPECT_NE(graphics->picture("widest.png").handle, graphics->picture("small.png").handle);
    EXPECT_TRUE(log.empty()) << log.front();
}

TEST_F(SdlPictures, WhatCannotBeReadDecodedOrHeldIsThePlaceholderWithOneLogLine) {
    struct Case {
        const char* file;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"missing.png", "is missing"},
        {"too-wide.png", "is 4097 x 1 pixels, larger than we load"},
        {"claims-huge.png", "is 30000 x 30000 pixels, larger than we load"},
        // Within the limits, so it is decoded, and its missing pixels are found.
        {"cut-short.png", "does not decode"},
        // The game's pictures are PNG files: nothing else is handed to a decoder.
        {"bitmap.png", "is not a PNG file"},
        {"folder.png", "is a directory"},
        {"pipe.png", "is not a regular file"},
        {"zero.png", "is not a regular file"},
        {"../small.png", "is refused: the name leaves the asset folder"},
    };
    const SDL_Texture* placeholder = graphics->picture("missing.png").handle;
    ASSERT_NE(placeholder, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        for (int time = 0; time < 2; ++time) {
            EXPECT_EQ(graphics->pictureSize(c.file), (Size{64, 64}));
            EXPECT_EQ(graphics->picture(c.file).handle, placeholder);
        }
        EXPECT_EQ(linesNaming(std::string("picture \"") + c.file + "\" "), 1);
        EXPECT_EQ(linesNaming(std::string(c.file) + "\" " + c.reason), 1);
    }
    // Still once each after the renderer lost its textures and they were made again.
    graphics->reload();
    for (const Case& c : cases) graphics->picture(c.file);
    EXPECT_EQ(log.size(), cases.size());
}

}  // namespace
}  // namespace engine
