// One frame of drawing N textured sprites with SDL's software renderer: through the engine
// (scene graph, transforms, batching) against the same quads handed straight to
// SDL_RenderGeometry in one call, the floor. Report engine / floor as a ratio. Building the
// draw list alone is the engine's share of a frame, the part every backend has in common.
//
// Also one upright opaque picture over the whole window (a background), through the engine
// and as its single quad straight to SDL.
//
// Run by hand from a release build:  build-release/bench/draw_bench

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "HeadlessDrawing.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

using namespace engine;

std::string wallFile(int width, int height) { return "wall" + std::to_string(width) + "x" + std::to_string(height) + ".png"; }

// The run's own pictures, in a fresh folder (another user's run never meets it), removed at exit.
struct ScratchFolder {
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sleuth-draw-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder " + pattern);
        path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string path;
};

std::string assetFolder() {
    static const ScratchFolder scratch;
    static const std::string folder = [] {
        const std::string path = scratch.path;
        SDL_Surface* card = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(card, nullptr, SDL_MapRGBA(card->format, 200, 120, 40, 255));
        IMG_SavePNG(card, (path + "/card.png").c_str());
        SDL_FreeSurface(card);
        for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{2048, 1536}}) {
            // A background: opaque, with texels that differ, the size of the window.
            SDL_Surface* wall = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
            for (int y = 0; y < height; ++y) {
                auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(wall->pixels) + y * wall->pitch);
                for (int x = 0; x < width; ++x) row[x] = SDL_MapRGBA(wall->format, x & 255, y & 255, (x ^ y) & 255, 255);
            }
            IMG_SavePNG(wall, (path + "/" + wallFile(width, height)).c_str());
            SDL_FreeSurface(wall);
        }
        return path;
    }();
    return folder;
}

struct Stage : bench::HeadlessDrawing {
    // `sprites` turned, scaled and faded cards; with `sprites` 0, one upright opaque picture
    // over the whole window instead.
    Stage(int width, int height, int sprites)
        : HeadlessDrawing({static_cast<float>(width), static_cast<float>(height)}, assetFolder()) {
        director->setFrameSize(size);

        Scene* scene = Scene::create();
        Layer* layer = Layer::create();
        scene->addChild(layer);
        Random& random = director->random();
        for (int i = 0; i < sprites; ++i) {
            Sprite* sprite = Sprite::create("card.png");
            sprite->setPosition(static_cast<float>(random.unit() * width), static_cast<float>(random.unit() * height));
            sprite->setRotation(static_cast<float>(random.unit() * 360.0));
            sprite->setScale(static_cast<float>(0.5 + random.unit()));
            sprite->setOpacity(static_cast<int>(128 + random.unit() * 127));
            layer->addChild(sprite);
        }
        if (sprites == 0) {
            Sprite* wall = Sprite::create(wallFile(width, height));
            wall->setPosition(size.width / 2, size.height / 2);
            layer->addChild(wall);
        }
        director->runWithScene(scene);
        director->update(1.0 / 60.0);
    }

    // The engine's quads of this frame, taken once, for the floor to draw directly.
    std::vector<SDL_Vertex> quads(std::vector<int>& indices) {
        std::vector<SDL_Vertex> vertices;
        director->runningScene()->visitInDrawOrder(
            [&](Node& node, const AffineTransform& toWorld) {
                if (node.kind() != NodeKind::Sprite) return;
                const Size content = node.contentSize();
                const SDL_Color color{255, 255, 255, node.opacity()};
                const Vec2 corners[4] = {{0, 0}, {content.width, 0}, {content.width, content.height}, {0, content.height}};
                const SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
                const int first = static_cast<int>(vertices.size());
                for (int i = 0; i < 4; ++i) {
                    const Vec2 p = toWorld.apply(corners[i]);
                    vertices.push_back({{p.x, size.height - p.y}, color, uv[i]});
                }
                for (int offset : {0, 1, 2, 0, 2, 3}) indices.push_back(first + offset);
            },
            AffineTransform::identity());
        return vertices;
    }
};

void ThroughTheEngine(benchmark::State& state) {
    Stage stage(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
    for (auto _ : state) {
        stage.renderer->drawFrame(*stage.director, stage.size);
        SDL_RenderFlush(stage.display.renderer());
    }
    state.counters["batches"] = stage.renderer->lastBatchCount();
}

void BuildingTheDrawList(benchmark::State& state) {
    Stage stage(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
    DrawList list;
    for (auto _ : state) {
        buildDrawList(*stage.director, stage.size, list);
        benchmark::DoNotOptimize(list.quads().data());
    }
    state.counters["quads"] = static_cast<double>(list.quads().size());
    state.counters["batches"] = static_cast<double>(list.batches().size());
}

void StraightToSdl(benchmark::State& state) {
    Stage stage(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
    std::vector<int> indices;
    const std::vector<SDL_Vertex> vertices = stage.quads(indices);
    SDL_Renderer* renderer = stage.display.renderer();
    SDL_Texture* texture = stage.graphics->picture("card.png").handle;
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
        SDL_RenderFlush(renderer);
    }
}

// The floor of the full-window picture: its one upright quad, corners in the order the
// software renderer copies as a rectangle, blending off.
void StraightToSdlWall(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    Stage stage(width, height, 0);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const SDL_Color white{255, 255, 255, 255};
    const SDL_Vertex vertices[4] = {{{0, 0}, white, {0, 0}}, {{w, 0}, white, {1, 0}}, {{w, h}, white, {1, 1}},
                                    {{0, h}, white, {0, 1}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_Renderer* renderer = stage.display.renderer();
    SDL_Texture* texture = stage.graphics->picture(wallFile(width, height)).handle;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderGeometry(renderer, texture, vertices, 4, indices, 6);
        SDL_RenderFlush(renderer);
    }
}

void Sizes(benchmark::internal::Benchmark* b) {
    for (int sprites : {100, 1000}) {
        b->Args({1024, 768, sprites});
        b->Args({2048, 1536, sprites});
    }
    b->ArgNames({"w", "h", "sprites"})->Unit(benchmark::kMillisecond);
}

BENCHMARK(ThroughTheEngine)->Apply(Sizes);
BENCHMARK(StraightToSdl)->Apply(Sizes);
BENCHMARK(BuildingTheDrawList)->Apply(Sizes);
// sprites 0: the full-window opaque picture.
BENCHMARK(ThroughTheEngine)->Args({1024, 768, 0})->Args({2048, 1536, 0})->ArgNames({"w", "h", "sprites"})->Unit(benchmark::kMillisecond);
BENCHMARK(StraightToSdlWall)->Args({1024, 768})->Args({2048, 1536})->ArgNames({"w", "h"})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
