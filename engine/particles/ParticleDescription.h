#pragma once

// What a particle effect looks like, as read from its description file: a property list
// (XML) whose one <dict> gives these values by key. docs/particles.md describes the file.
//
// Randomised values come in pairs: a base and a variance, the value of one particle being
// the base plus or minus up to the variance, uniformly.

#include <string>

#include "engine/base/Color.h"

namespace engine {

struct ParticleDescription {
    // A duration that never runs out: the effect emits for as long as it runs.
    static constexpr float kForever = -1.0f;
    // An end size that keeps each particle at the size it was born with.
    static constexpr float kKeepStartSize = -1.0f;
    // A start size that takes the texture's own width.
    static constexpr float kTextureWidth = -1.0f;

    static constexpr int kDefaultMaxParticles = 50;
    static constexpr float kDefaultLifetime = 1.0f;

    std::string texture;                      // picture file of one particle; required
    int maxParticles = kDefaultMaxParticles;  // live particles at most, >= 1
    float duration = 0.5f;                    // seconds of emission, or kForever
    // Particles per second. A file without the key gets maxParticles / lifetime, the rate
    // that keeps the effect just full.
    float emissionRate = kDefaultMaxParticles / kDefaultLifetime;

    float lifetime = kDefaultLifetime;  // seconds, > 0
    float lifetimeVariance = 0.0f;      // seconds

    float angle = 90.0f;         // degrees of the launch direction: 0 to the right, 90 up
    float angleVariance = 0.0f;  // degrees
    float speed = 100.0f;        // pixels/second
    float speedVariance = 0.0f;  // pixels/second
    float gravityX = 0.0f;       // pixels/second²
    float gravityY = 0.0f;       // pixels/second², negative pulls down

    // Pixels either side of the emitter's origin where particles are born.
    float positionVarianceX = 0.0f;
    float positionVarianceY = 0.0f;

    float startSize = kTextureWidth;  // pixels of width, or kTextureWidth
    float startSizeVariance = 0.0f;   // pixels
    float endSize = kKeepStartSize;   // pixels of width, or kKeepStartSize
    float endSizeVariance = 0.0f;     // pixels

    // Rotation of a particle's picture at birth and at death, degrees clockwise.
    float startSpin = 0.0f;
    float startSpinVariance = 0.0f;
    float endSpin = 0.0f;
    float endSpinVariance = 0.0f;

    // Channels 0..1; a particle's colour moves linearly from its start to its end colour.
    Color4 startColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color4 startColorVariance{0.0f, 0.0f, 0.0f, 0.0f};
    Color4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    Color4 endColorVariance{0.0f, 0.0f, 0.0f, 0.0f};

    bool additive = false;  // drawn with additive blending (sparks, glows)
};

// The outcome of reading a description: the description, or one message that names the
// file and what is wrong with it, for the log. Values beyond their limits (docs/particles.md)
// are not faults: they are clamped, and `notice` names the file, each key and the value used.
struct ParticleDescriptionResult {
    bool ok = false;
    ParticleDescription description;
    std::string error;
    std::string notice;  // empty when every value was within its limits
};

// Reads the description file `file` (its name serves the message) from its bytes.
ParticleDescriptionResult parseParticleDescription(const std::string& file, const std::string& bytes);

}  // namespace engine
