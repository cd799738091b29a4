#pragma once

// A particle effect: an emitter that sends out small pictures that fly, grow or shrink,
// spin and change colour over their lives, as its description file says
// (docs/particles.md).
//
// Particles live in the emitter's own space around its origin, so the node's position
// places the effect and moving the node moves the particles with it. The node has no
// content of its own (content size 0, anchor at its centre).
//
// The effect advances only through its per-frame call from the scheduler: while the
// director is paused, or while the node is not part of the running scene, it stands still.
// An effect whose emission has ended and whose last particle has died gives up its
// per-frame call and costs nothing more; it stays where it is in the tree.
//
// A description that is missing or broken is logged once, by file name, and gives an empty
// effect: it shows nothing, is finished from the start and never runs per frame.

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/particles/ParticleDescription.h"
#include "engine/scene/Node.h"

namespace engine {

struct Particle {
    Vec2 position;          // pixels, in the emitter's own space
    Vec2 velocity;          // pixels/second
    float size = 0.0f;      // pixels: the width the picture is drawn at, its height in proportion
    float rotation = 0.0f;  // degrees, clockwise
    Color4 color;           // channels 0..1
    float age = 0.0f;       // seconds lived so far, less than lifetime
    float lifetime = 0.0f;  // seconds it lives in all

    // The values at birth and at death; size, rotation and colour move linearly between
    // them over the particle's life.
    float startSize = 0.0f;
    float endSize = 0.0f;
    float startRotation = 0.0f;
    float endRotation = 0.0f;
    Color4 startColor;
    Color4 endColor;
};

class ParticleSystem : public Node {
public:
    // Reads the description `file` through the platform's assets. Never null: a missing or
    // broken file gives an empty effect.
    static ParticleSystem* create(const std::string& file);

    explicit ParticleSystem(std::string file);
    bool init() override;
    NodeKind kind() const override { return NodeKind::Particles; }

    const std::string& file() const { return file_; }
    const ParticleDescription& description() const { return description_; }
    // The picture of one particle, and its size in pixels (zero for an empty effect).
    const std::string& texture() const { return description_.texture; }
    Size textureSize() const { return textureSize_; }
    bool isAdditive() const { return description_.additive; }

    // The live particles, oldest first.
    const std::vector<Particle>& particles() const { return particles_; }
    // The description could not be read: the effect shows nothing.
    bool isEmpty() const { return empty_; }
    // Emission is over and no particle is left (always true of an empty effect).
    bool isFinished() const;

private:
    void step(double dt);
    bool isEmitting() const;
    // A new particle that was born `age` seconds before the end of the frame.
    void emit(double age);
    // Moves a particle on by `dt` seconds; false when that ends its life.
    static bool advance(Particle& particle, double dt, Vec2 gravity);

    std::string file_;
    ParticleDescription description_;
    Size textureSize_;
    bool empty_ = true;
    std::vector<Particle> particles_;
    double emittedFor_ = 0.0;       // seconds of emission so far
    double emissionBacklog_ = 0.0;  // particles due but not yet emitted, less than 1
};

}  // namespace engine
