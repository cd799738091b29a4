// The built assets: every file the game loads is there and decodes, and the pictures are
// fit for play.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/particles/ParticleDescription.h"
#include "engine/picture/PictureHeader.h"
#include "game/case/CaseScene.h"
#include "game/common/Progress.h"
#include "game/content/AssetNames.h"
#include "game/content/CaseContent.h"

namespace {

namespace fs = std::filesystem;

const std::string kAssets = SLEUTH_ASSET_DIR;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every name the game loads: the table of fixed names, and each case's names from the case
// table.
std::set<std::string> namesTheGameLoads() {
    std::set<std::string> names(std::begin(sleuth::asset::kAllFixedNames), std::end(sleuth::asset::kAllFixedNames));
    for (int n = 1; n <= sleuth::kCaseCount; ++n) {
        const sleuth::CaseContent& c = sleuth::caseContent(n);
        for (const std::string* name : {&c.backgroundImage, &c.evidencePanelImage, &c.criminalImage, &c.suspectImage,
                                        &c.matchEvidenceImage, &c.criminalMatchPanelImage, &c.suspectMatchPanelImage,
                                        &c.scanPanelImage, &c.arrestPicture})
            names.insert(*name);
        for (int k = 0; k < sleuth::kObjectCount; ++k) {
            names.insert(c.objectImages[k]);
            names.insert(c.thumbImages[k]);
        }
        names.insert(sleuth::asset::casePicture(n));
    }
    return names;
}

struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<Uint32> argb;  // row by row
};

bool load(const std::string& file, Pixels& out) {
    SDL_Surface* loaded = IMG_Load((kAssets + "/" + file).c_str());
    if (!loaded) return false;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!surface) return false;
    out.width = surface->w;
    out.height = surface->h;
    out.argb.resize(static_cast<std::size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        std::copy(row, row + out.width, out.argb.begin() + static_cast<std::ptrdiff_t>(y) * out.width);
    }
    SDL_FreeSurface(surface);
    return true;
}

class AssetFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite() { SDL_Init(0); }
};

TEST_F(AssetFiles, EveryFileTheGameLoadsIsBuiltAndDecodes) {
    const std::set<std::string> names = namesTheGameLoads();
    ASSERT_GT(names.size(), 250u) << "the table of names holds too little";
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(fs::exists(kAssets + "/" + name)) << "missing from " << kAssets;
        const std::string ending = name.substr(name.rfind('.'));
        if (ending == ".png") {
            Pixels pixels;
            EXPECT_TRUE(load(name, pixels)) << IMG_GetError();
            const engine::PictureHeaderCheck header = engine::checkPictureHeader(readFile(kAssets + "/" + name));
            EXPECT_TRUE(header.fits()) << header.problem;
        } else if (ending == ".plist") {
            const auto parsed = engine::parseParticleDescription(name, readFile(kAssets + "/" + name));
            ASSERT_TRUE(parsed.ok) << parsed.error;
            EXPECT_EQ(parsed.notice, "") << "values the game ships are within their limits";
            Pixels texture;
            EXPECT_TRUE(load(parsed.description.texture, texture)) << "its texture " << parsed.description.texture;
        } else {
            EXPECT_GT(fs::file_size(kAssets + "/" + name), 1000u) << "a sound of a few bytes";
        }
    }
}

// A file the generators write under a name the game does not load is a misspelt name: the
// game would look for the right one and find nothing.
TEST_F(AssetFiles, EveryBuiltFileIsOneTheGameLoads) {
    const std::set<std::string> names = namesTheGameLoads();
    for (const auto& entry : fs::directory_iterator(kAssets)) {
        const std::string file = entry.path().filename().string();
        EXPECT_EQ(names.count(file), 1u) << file << " is built but no table names it";
    }
}

TEST_F(AssetFiles, NoPictureIsBlankOrOneFlatColour) {
    int pictures = 0;
    for (const auto& entry : fs::directory_iterator(kAssets)) {
        if (entry.path().extension() != ".png") continue;
        const std::string file = entry.path().filename().string();
        SCOPED_TRACE(file);
        Pixels pixels;
        ASSERT_TRUE(load(file, pixels));
        std::set<Uint32> colours;
        std::size_t visible = 0;
        for (Uint32 p : pixels.argb) {
            if ((p >> 24) > 16) ++visible;
            if (colours.size() < 64) colours.insert(p);
        }
        EXPECT_GT(visible, pixels.argb.size() / 50) << "nearly all transparent";
        EXPECT_GE(colours.size(), 8u) << "a flat picture";
        ++pictures;
    }
    EXPECT_GT(pictures, 250);
}

// The desktop's icon: one square picture at each size of the hicolor theme, each its own
// drawing (not blank, not one flat colour, with a transparent corner outside the tile), and
// the scalable one an SVG document. The browser's maskable icon fills its square: its
// corner is the tile's.
TEST_F(AssetFiles, TheApplicationIconComesInEverySize) {
    const std::string theme = std::string(SLEUTH_ICON_DIR) + "/hicolor";
    const std::string maskable = std::string(SLEUTH_ICON_DIR) + "/maskable/sleuth-512.png";
    for (int size : {16, 32, 48, 64, 128, 192, 256, 512, 0}) {
        const std::string file = size == 0 ? maskable
                                           : theme + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps/sleuth.png";
        if (size == 0) size = 512;
        SCOPED_TRACE(file);
        SDL_Surface* loaded = IMG_Load(file.c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(surface, nullptr);
        EXPECT_EQ(surface->w, size);
        EXPECT_EQ(surface->h, size);
        std::set<Uint32> colours;
        for (int y = 0; y < surface->h; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < surface->w && colours.size() < 64; ++x) colours.insert(row[x]);
        }
        EXPECT_GE(colours.size(), 8u) << "a flat picture";
        const Uint32 cornerAlpha = *static_cast<const Uint32*>(surface->pixels) >> 24;
        if (file == maskable) EXPECT_EQ(cornerAlpha, 255u) << "the maskable icon's corner is not opaque";
        else EXPECT_LT(cornerAlpha, 16u) << "its corner is not transparent";
        SDL_FreeSurface(surface);
    }
    const std::string svg = readFile(theme + "/scalable/apps/sleuth.svg");
    EXPECT_EQ(svg.rfind("<svg ", 0), 0u);
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
}

TEST_F(AssetFiles, HiddenObjectsAreLargeEnoughSolidAndDistinct) {
    for (int n = 1; n <= sleuth::kCaseCount; ++n) {
        const sleuth::CaseContent& c = sleuth::caseContent(n);
        std::set<std::vector<Uint32>> seen;
        for (int k = 0; k < sleuth::kObjectCount; ++k) {
            SCOPED_TRACE(c.objectImages[k]);
            Pixels pixels;
            ASSERT_TRUE(load(c.objectImages[k], pixels));
            EXPECT_GE(pixels.width, 48);
            EXPECT_GE(pixels.height, 48);
            std::size_t opaque = 0;
            for (Uint32 p : pixels.argb) opaque += (p >> 24) >= 128;
            // Its box is where a tap finds it: most of the box must show the object.
            EXPECT_GE(opaque * 100, pixels.argb.size() * 40) << "opaque over too little of its box";
            EXPECT_TRUE(seen.insert(pixels.argb).second) << "the same picture as another object of the case";
        }
    }
}

// A tap finds an object inside its picture's box, centred on the case table's position, and
// only in the play area: above the strip of thumbnails, inside the design's width.
TEST_F(AssetFiles, EveryHiddenObjectCanBeTappedAndNoneHidesAnother) {
    struct Box {
        float left, bottom, right, top;
    };
    for (int n = 1; n <= sleuth::kCaseCount; ++n) {
        const sleuth::CaseContent& c = sleuth::caseContent(n);
        std::vector<Box> boxes;
        for (int k = 0; k < sleuth::kObjectCount; ++k) {
            SCOPED_TRACE(c.objectImages[k]);
            const engine::PictureHeaderCheck header = engine::checkPictureHeader(readFile(kAssets + "/" + c.objectImages[k]));
            ASSERT_TRUE(header.fits()) << header.problem;
            const engine::Vec2 at = c.objectPositions[k];
            const float width = static_cast<float>(header.size.width);
            const float height = static_cast<float>(header.size.height);
            const Box box{at.x - width / 2, at.y - height / 2, at.x + width / 2, at.y + height / 2};
            // A few objects lean over the window's edge or the strip: enough of them must stay
            // in reach that a finger finds them.
            const float reachableWidth = std::min(box.right, sleuth::CaseScene::kDesignWidth) - std::max(box.left, 0.0f);
            const float reachableHeight = std::min(box.top, sleuth::CaseScene::kDesignHeight) -
                                          std::max(box.bottom, sleuth::CaseScene::kStripTop);
            EXPECT_GT(at.x, 0.0f);
            EXPECT_LT(at.x, sleuth::CaseScene::kDesignWidth);
            EXPECT_GT(at.y, sleuth::CaseScene::kStripTop);
            EXPECT_LT(at.y, sleuth::CaseScene::kDesignHeight);
            EXPECT_GE(reachableWidth, 32.0f);
            EXPECT_GE(reachableHeight, 32.0f);
            EXPECT_GE(reachableWidth * reachableHeight * 2, width * height) << "less than half of it can be tapped";
            // Where two boxes meet, a tap finds only the first: the other would be hidden.
            for (std::size_t other = 0; other < boxes.size(); ++other) {
                const Box& b = boxes[other];
                EXPECT_FALSE(box.left < b.right && b.left < box.right && box.bottom < b.top && b.bottom < box.top)
                    << "overlaps " << c.objectImages[other];
            }
            boxes.push_back(box);
        }
    }
}

}  // namespace
