// Any bytes as a particle description: the reader answers with a description or a message,
// never crashes, and what it accepts keeps within the limits, so an effect built from it
// runs a few frames, long and short, with bounded work and finite particles.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/backends/silent/SilentPlatform.h"
#include "engine/director/Director.h"
#include "engine/particles/ParticleDescription.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"

namespace {

// Aborts instead of using assert, which a build with NDEBUG would drop; the fuzzer records the
// abort as a crash.
void require(bool holds) {
    if (!holds) std::abort();
}

// The float is compared as a double, so a limit such as 0.001 is not rounded first: 0.001f widens
// to slightly more than 0.001 and passes. Infinities and NaN fail.
bool within(float value, double lowest, double highest) {
    return std::isfinite(value) && value >= lowest && value <= highest;
}

void checkDescription(const engine::ParticleDescription& d) {
    require(!d.texture.empty());
    require(d.maxParticles >= 1 && d.maxParticles <= 100000);
    // Exactly -1 is the one negative duration let through, and the sizes below follow the same
    // rule.
    require(d.duration == -1.0f || within(d.duration, 0, 3600));
    require(within(d.emissionRate, 0, 10000));
    require(within(d.lifetime, 0.001, 3600));
    for (float size : {d.startSize, d.endSize}) require(size == -1.0f || within(size, 0, 1024));
    for (float speed : {d.speed, d.gravityX, d.gravityY}) require(within(speed, -10000, 10000));
    for (float degrees : {d.angle, d.startSpin, d.endSpin}) require(within(degrees, -36000, 36000));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const engine::ParticleDescriptionResult read = engine::parseParticleDescription("fuzz.plist", bytes);
    // Holds when exactly one of the two is true: success with an empty message, or failure with a
    // message.
    require(read.ok != !read.error.empty());
    if (!read.ok) return 0;
    checkDescription(read.description);

    engine::SilentPlatform platform;
    // The picture and the description go in before the effect is created by file name. The
    // platform is also declared before the director that refers to it, so it is destroyed after
    // it.
    platform.setPictureSize(read.description.texture, {16, 16});
    platform.addAsset("fuzz.plist", bytes);
    engine::Director director(platform);
    director.setFrameSize({1024, 768});
    engine::Scene* scene = engine::Scene::create();
    director.runWithScene(scene);
    engine::ParticleSystem* effect = engine::ParticleSystem::create("fuzz.plist");
    scene->addChild(effect);
    for (double dt : {1.0 / 60, 0.25, 1.0 / 60}) {
        director.update(dt);
        // The cast cannot wrap, as the description check has already put the maximum at 1 or more.
        require(effect->particles().size() <= static_cast<std::size_t>(read.description.maxParticles));
        for (const engine::Particle& particle : effect->particles()) {
            require(std::isfinite(particle.position.x) && std::isfinite(particle.position.y));
            // The bound is twice the 1024 allowed for a described size.
            require(std::isfinite(particle.size) && particle.size >= 0.0f && particle.size <= 2048.0f);
        }
    }
    return 0;
}
