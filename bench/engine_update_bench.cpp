// Baseline cost of one frame of timers and actions over many nodes.
//
// Run by hand from a release build:  build/bench/engine_bench
// Compare figures as ratios between runs on the same machine, never as absolute times.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/actions/Action.h"
#include "engine/backends/silent/SilentPlatform.h"
#include "engine/director/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;

constexpr double kFrame = 1.0 / 60.0;

struct World {
    explicit World(int nodeCount) {
        director.setFrameSize({1024, 768});
        Scene* scene = Scene::create();
        layer = Layer::create();
        scene->addChild(layer);
        director.runWithScene(scene);
        for (int i = 0; i < nodeCount; ++i) {
            Node* node = Node::create();
            node->setPosition(static_cast<float>(i % 1024), static_cast<float>(i % 768));
            layer->addChild(node);
            nodes.push_back(node);
        }
        director.update(kFrame);
    }

    SilentPlatform platform;
    Director director{platform};
    Layer* layer = nullptr;
    std::vector<Node*> nodes;
};

// Every node ticks once a second, spread over the second so that each frame some fire.
void RepeatingTimers(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    long long ticks = 0;
    for (std::size_t i = 0; i < world.nodes.size(); ++i) {
        Node* node = world.nodes[i];
        node->scheduleOnce("stagger", static_cast<double>(i % 60) * kFrame,
                           [node, &ticks] { node->schedule("tick", 1.0, [&ticks] { ++ticks; }); });
    }
    world.director.update(1.0);
    for (auto _ : state) world.director.update(kFrame);
    state.SetItemsProcessed(static_cast<long long>(state.iterations()) * state.range(0));
    benchmark::DoNotOptimize(ticks);
}
BENCHMARK(RepeatingTimers)->Arg(1000)->Arg(10000);

// Delayed calls that re-request themselves, as screens chain their steps.
void ChainedOneShots(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    for (std::size_t i = 0; i < world.nodes.size(); ++i) {
        Node* node = world.nodes[i];
        auto chain = std::make_shared<std::function<void()>>();
        *chain = [node, chain] { node->scheduleOnce("step", 0.5, *chain); };
        node->scheduleOnce("step", static_cast<double>(i % 30) * kFrame, *chain);
    }
    for (auto _ : state) world.director.update(kFrame);
    state.SetItemsProcessed(static_cast<long long>(state.iterations()) * state.range(0));
    for (Node* node : world.nodes) node->unscheduleAll();  // the chains hold themselves
}
BENCHMARK(ChainedOneShots)->Arg(1000)->Arg(10000);

// Every node pulses for ever: a sequence of two scale-tos, as the title's Play button does.
void PulsingActions(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    for (Node* node : world.nodes) {
        node->runAction(RepeatForever::create(Sequence::create({ScaleTo::create(0.5, 1.05f), ScaleTo::create(1.0, 1.0f)})));
    }
    for (auto _ : state) world.director.update(kFrame);
    state.SetItemsProcessed(static_cast<long long>(state.iterations()) * state.range(0));
}
BENCHMARK(PulsingActions)->Arg(1000)->Arg(10000);

// Eased moves and spins side by side, restarted as they end.
void EasedSpawns(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    for (Node* node : world.nodes) {
        node->runAction(RepeatForever::create(Spawn::create(
            {EaseElasticInOut::create(MoveTo::create(2.0, {500, 300}), 0.3), RotateBy::create(0.5, 360)})));
    }
    for (auto _ : state) world.director.update(kFrame);
    state.SetItemsProcessed(static_cast<long long>(state.iterations()) * state.range(0));
}
BENCHMARK(EasedSpawns)->Arg(1000)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
