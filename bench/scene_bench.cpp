// One frame of each of the ten case scenes with SDL's software renderer, as the headless
// program draws it: the director's update, the draw list, its submission and the flush.
// The floor is the same frame's visible quads handed straight to SDL: one upright
// four-corner quad each, one call per run of equal texture and blend mode, no blending for
// pictures without transparent pixels. The two take turns frame by frame; each case and size
// reports engine / floor as `engine_per_floor`.
//
// Also: one miss in case 1, and the engine's share of a frame (update and draw list), fresh
// and after 10,000 misses, whose faded labels stay in the tree.
//
// Run by hand from a release build (the game's pictures must have been built):
//     build-release/bench/scene_bench

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "HeadlessDrawing.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/scene/Scene.h"
#include "game/app/Entries.h"
#include "game/case/CaseScene.h"
#include "game/content/CaseContent.h"

namespace {

using namespace engine;

constexpr double kFrame = 1.0 / 60.0;  // seconds

struct CaseStage : bench::HeadlessDrawing {
    CaseStage(int width, int height, int caseNumber)
        : HeadlessDrawing({static_cast<float>(width), static_cast<float>(height)}, SLEUTH_ASSETS) {
        sleuth::surfaceReady(width, height);
        director->replaceScene(sleuth::caseScene(caseNumber));
        // Into the case and through its opening animations.
        for (int i = 0; i < 120; ++i) director->update(kFrame);
        name = director->runningScene()->name();
    }

    std::string name;
};

// The clock must not have run out during the run: the frames would be the game-over popup's.
void checkStillInTheCase(benchmark::State& state, const CaseStage& stage) {
    auto* screen = dynamic_cast<sleuth::CaseScene*>(stage.director->runningScene()->children().front().get());
    if (stage.director->runningScene()->name() != stage.name || !screen || screen->timeLeft <= 0) {
        state.SkipWithError("the case ended during the run");
    }
}

// The floor's frame: the draw list's quads in runs of equal texture and blend mode, each run
// one SDL call. The texts' textures are looked up again before each frame, outside the
// timing: the engine's frames in between may have pushed them out of the text cache.
class Floor {
public:
    explicit Floor(CaseStage& stage) : stage_(stage) {
        buildDrawList(*stage.director, stage.size, list_);
        for (const DrawBatch& batch : list_.batches()) {
            const TextureKey* key = nullptr;
            if (batch.texture != DrawBatch::kUntextured) key = &list_.texture(static_cast<std::size_t>(batch.texture));
            const SDL_BlendMode blend = batch.blend == BlendMode::Opaque     ? SDL_BLENDMODE_NONE
                                        : batch.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD
                                                                             : SDL_BLENDMODE_BLEND;
            if (runs_.empty() || !sameTexture(runs_.back().key, key) || runs_.back().blend != blend) {
                runs_.push_back({key, nullptr, blend, {}, {}});
            }
            Run& run = runs_.back();
            for (std::size_t q = batch.firstQuad; q < batch.firstQuad + batch.quadCount; ++q) {
                const Quad& quad = list_.quads()[q];
                const int first = static_cast<int>(run.vertices.size());
                const SDL_Color color{quad.color.r, quad.color.g, quad.color.b, quad.color.a};
                for (int i = 0; i < 4; ++i) {
                    run.vertices.push_back({{quad.position[i].x, quad.position[i].y}, color, {quad.uv[i].x, quad.uv[i].y}});
                }
                for (int corner : {0, 1, 2, 0, 2, 3}) run.indices.push_back(first + corner);
            }
        }
    }

    // Looks the textures up; untimed.
    void prepare() {
        for (Run& run : runs_) run.texture = run.key ? textureOf(*run.key) : nullptr;
    }

    void draw() {
        SDL_Renderer* renderer = stage_.display.renderer();
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const Run& run : runs_) {
            if (run.key && !run.texture) continue;
            if (run.texture) {
                SDL_SetTextureBlendMode(run.texture, run.blend);
            } else {
                SDL_SetRenderDrawBlendMode(renderer, run.blend);
            }
            SDL_RenderGeometry(renderer, run.texture, run.vertices.data(), static_cast<int>(run.vertices.size()),
                               run.indices.data(), static_cast<int>(run.indices.size()));
        }
        SDL_RenderFlush(renderer);
    }

    std::size_t calls() const { return runs_.size(); }
    std::size_t quads() const { return list_.quads().size(); }

private:
    struct Run {
        const TextureKey* key;  // none: untextured
        SDL_Texture* texture;
        SDL_BlendMode blend;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };

    static bool sameTexture(const TextureKey* a, const TextureKey* b) {
        return a == b || (a && b && *a == *b);
    }

    SDL_Texture* textureOf(const TextureKey& key) {
        return key.kind == TextureKey::Kind::Picture ? stage_.graphics->picture(key.file).handle
                                                     : stage_.graphics->text(key.text, key.font, key.fontSize, key.color).handle;
    }

    CaseStage& stage_;
    DrawList list_;
    std::vector<Run> runs_;
};

// One frame of the engine and one of the floor, taking turns on the same renderer, so that
// both see the same stretch of the run (the machine's load, the caches' state). The time
// reported is the engine's; `floor_ms` is the floor's and `engine_per_floor` their ratio.
void CaseFrame(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    CaseStage stage(static_cast<int>(state.range(1)), static_cast<int>(state.range(2)), static_cast<int>(state.range(0)));
    Floor floor(stage);
    Clock::duration engineTime{};
    Clock::duration floorTime{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        stage.director->update(kFrame);
        stage.renderer->drawFrame(*stage.director, stage.size);
        SDL_RenderFlush(stage.display.renderer());
        const Clock::time_point engineDone = Clock::now();
        floor.prepare();
        const Clock::time_point floorStart = Clock::now();
        floor.draw();
        const Clock::time_point floorDone = Clock::now();
        engineTime += engineDone - start;
        floorTime += floorDone - floorStart;
        state.SetIterationTime(std::chrono::duration<double>(engineDone - start).count());
    }
    checkStillInTheCase(state, stage);
    const double engineSeconds = std::chrono::duration<double>(engineTime).count();
    const double floorSeconds = std::chrono::duration<double>(floorTime).count();
    state.counters["calls"] = stage.renderer->lastBatchCount();
    state.counters["floor_calls"] = static_cast<double>(floor.calls());
    state.counters["quads"] = static_cast<double>(floor.quads());
    state.counters["floor_ms"] = benchmark::Counter(floorSeconds * 1000.0, benchmark::Counter::kAvgIterations);
    state.counters["engine_per_floor"] = floorSeconds > 0 ? engineSeconds / floorSeconds : 0.0;
}

// A point of case 1's play area, in window pixels from the top left, far from every object and
// button, where a touch is a miss.
Vec2 missPoint(CaseStage& stage) {
    auto* screen = dynamic_cast<sleuth::CaseScene*>(stage.director->runningScene()->children().front().get());
    const sleuth::CaseContent& content = screen->content();
    Vec2 best;
    float bestDistance = -1.0f;
    for (float x = 100; x <= 924; x += 8) {
        for (float y = 200; y <= 700; y += 8) {
            float nearest = 1e9f;
            for (const Vec2& object : content.objectPositions) nearest = std::min(nearest, std::hypot(object.x - x, object.y - y));
            if (nearest > bestDistance) {
                bestDistance = nearest;
                best = {x, y};
            }
        }
    }
    return {best.x, stage.size.height - best.y};
}

void tap(CaseStage& stage, Vec2 at) {
    const std::vector<Touch> touch{{1, at}};
    stage.director->touchesBegan(touch);
    stage.director->touchesEnded(touch);
}

sleuth::CaseScene* caseScreen(CaseStage& stage) {
    return dynamic_cast<sleuth::CaseScene*>(stage.director->runningScene()->children().front().get());
}

// Case 1 after `range(0)` misses, each of whose faded labels stays in the layer.
struct AfterMisses {
    explicit AfterMisses(benchmark::State& state) : stage(1024, 768, 1) {
        at = missPoint(stage);
        const int before = caseScreen(stage)->score;
        for (long long i = 0; i < state.range(0); ++i) {
            tap(stage, at);
            // A frame every few misses: the labels fade out, the clock hardly moves.
            if (i % 100 == 99) stage.director->update(kFrame);
        }
        for (int i = 0; i < 180; ++i) stage.director->update(kFrame);
        if (caseScreen(stage)->score != before - 5 * static_cast<int>(state.range(0))) {
            state.SkipWithError("the touches were not all misses");
        }
    }
    CaseStage stage;
    Vec2 at;
};

// One miss: the touch routed and the game's answer (a label, a sound, the score).
void Miss(benchmark::State& state) {
    AfterMisses world(state);
    for (auto _ : state) tap(world.stage, world.at);
    state.counters["nodes"] = static_cast<double>(caseScreen(world.stage)->children().size());
}

// The engine's share of a frame: timers, actions and the building of what is drawn.
void EngineFrame(benchmark::State& state) {
    AfterMisses world(state);
    DrawList list;
    for (auto _ : state) {
        world.stage.director->update(kFrame);
        buildDrawList(*world.stage.director, world.stage.size, list);
        benchmark::DoNotOptimize(list.quads().data());
    }
    checkStillInTheCase(state, world.stage);
}

BENCHMARK(Miss)->Arg(0)->Arg(10000)->ArgName("misses")->Iterations(1000)->Repetitions(5)->Unit(benchmark::kMicrosecond);
// 3,000 frames: 50 s of the case's two minutes.
BENCHMARK(EngineFrame)->Arg(0)->Arg(10000)->ArgName("misses")->Iterations(3000)->Repetitions(5)->Unit(benchmark::kMicrosecond);

void Cases(benchmark::internal::Benchmark* b) {
    for (int caseNumber = 1; caseNumber <= 10; ++caseNumber) {
        b->Args({caseNumber, 1024, 768});
        b->Args({caseNumber, 2048, 1536});
    }
    b->ArgNames({"case", "w", "h"})->Unit(benchmark::kMillisecond);
}

BENCHMARK(CaseFrame)->Apply(Cases)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
