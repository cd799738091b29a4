#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {
namespace {

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;
// A sum of frame times may fall short of a whole particle by rounding alone; such a
// particle is due all the same.
constexpr double kBirthTolerance = 1e-9;

float between(float start, float end, double fraction) {
    return static_cast<float>(start + (end - start) * fraction);
}

Color4 between(const Color4& start, const Color4& end, double fraction) {
    return {between(start.r, end.r, fraction), between(start.g, end.g, fraction),
            between(start.b, end.b, fraction), between(start.a, end.a, fraction)};
}

float randomChannel(Random& random, float base, float variance) {
    return static_cast<float>(std::clamp(random.around(base, variance), 0.0, 1.0));
}

Color4 randomColor(Random& random, const Color4& base, const Color4& variance) {
    Color4 color;
    color.r = randomChannel(random, base.r, variance.r);
    color.g = randomChannel(random, base.g, variance.g);
    color.b = randomChannel(random, base.b, variance.b);
    color.a = randomChannel(random, base.a, variance.a);
    return color;
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& file) { return createNode<ParticleSystem>(file); }

ParticleSystem::ParticleSystem(std::string file) : file_(std::move(file)) {
    setAnchorPoint({0.5f, 0.5f});
    setContentSize({0.0f, 0.0f});
}

bool ParticleSystem::init() {
    // Whatever goes wrong, the node exists: callers place and add it as usual.
    const std::optional<std::string> bytes = director().platform().readAsset(file_);
    // A description that cannot be used is a problem of the files, reported as a missing
    // picture is; a value taken in range is only a log line.
    if (!bytes) {
        director().platform().reportProblem("particles \"" + file_ + "\": the file is missing or cannot be read");
        return true;
    }
    ParticleDescriptionResult parsed = parseParticleDescription(file_, *bytes);
    if (!parsed.ok) {
        director().platform().reportProblem(parsed.error);
        return true;
    }
    if (!parsed.notice.empty()) log(parsed.notice);
    description_ = std::move(parsed.description);
    textureSize_ = director().platform().pictureSize(description_.texture);
    empty_ = false;
    particles_.reserve(static_cast<std::size_t>(description_.maxParticles));
    director().scheduler().scheduleUpdate(this, [this](double dt) { step(dt); });
    return true;
}

bool ParticleSystem::isFinished() const { return !isEmitting() && particles_.empty(); }

bool ParticleSystem::isEmitting() const {
    if (empty_) return false;
    return description_.duration == ParticleDescription::kForever || emittedFor_ < description_.duration;
}

void ParticleSystem::step(double dt) {
    const Vec2 gravity{description_.gravityX, description_.gravityY};
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [&](Particle& particle) { return !advance(particle, dt, gravity); }),
                     particles_.end());

    if (isEmitting()) {
        double window = dt;
        if (description_.duration != ParticleDescription::kForever)
            window = std::min(dt, static_cast<double>(description_.duration) - emittedFor_);
        const double rate = description_.emissionRate;
        // Particles are born evenly, one every 1/rate seconds of emission (the first one
        // 1/rate seconds after the start), each at its own moment within the frame: how the
        // time is cut into frames changes neither how many there are nor where they are.
        const double backlogBefore = emissionBacklog_;
        emissionBacklog_ += rate * window;
        const double due = std::floor(emissionBacklog_ + kBirthTolerance);
        emissionBacklog_ -= due;
        // More births in one frame than the effect holds (a long frame, a high rate, short
        // lives) could not all be shown; only the latest are born, as the earlier ones would
        // be the first to die. This bounds a frame's work whatever the description says.
        const double firstBorn = std::max(0.0, due - static_cast<double>(description_.maxParticles));
        for (double birth = firstBorn; birth < due; ++birth) {
            // A full effect lets the particles due meanwhile go unborn.
            if (particles_.size() >= static_cast<std::size_t>(description_.maxParticles)) break;
            const double bornAfter = (birth + 1.0 - backlogBefore) / rate;
            emit(std::max(0.0, dt - bornAfter));
        }
        emittedFor_ += window;
    }

    if (isFinished()) director().scheduler().unscheduleUpdate(this);
}

void ParticleSystem::emit(double age) {
    const ParticleDescription& d = description_;
    Random& random = director().random();
    // The order of the draws is part of the effect: the same seed gives the same particles.
    Particle particle;
    particle.lifetime = static_cast<float>(random.around(d.lifetime, d.lifetimeVariance));
    particle.position.x = static_cast<float>(random.around(0.0, d.positionVarianceX));
    particle.position.y = static_cast<float>(random.around(0.0, d.positionVarianceY));
    const double angle = random.around(d.angle, d.angleVariance) * kRadiansPerDegree;
    const double speed = random.around(d.speed, d.speedVariance);
    particle.velocity = {static_cast<float>(speed * std::cos(angle)), static_cast<float>(speed * std::sin(angle))};

    const float baseStartSize = d.startSize == ParticleDescription::kTextureWidth ? textureSize_.width : d.startSize;
    particle.startSize = static_cast<float>(std::max(0.0, random.around(baseStartSize, d.startSizeVariance)));
    const double endSize = random.around(d.endSize, d.endSizeVariance);
    particle.endSize =
        d.endSize == ParticleDescription::kKeepStartSize ? particle.startSize : static_cast<float>(std::max(0.0, endSize));
    particle.startRotation = static_cast<float>(random.around(d.startSpin, d.startSpinVariance));
    particle.endRotation = static_cast<float>(random.around(d.endSpin, d.endSpinVariance));
    particle.startColor = randomColor(random, d.startColor, d.startColorVariance);
    particle.endColor = randomColor(random, d.endColor, d.endColorVariance);

    particle.size = particle.startSize;
    particle.rotation = particle.startRotation;
    particle.color = particle.startColor;
    if (advance(particle, age, {d.gravityX, d.gravityY})) particles_.push_back(particle);
}

bool ParticleSystem::advance(Particle& particle, double dt, Vec2 gravity) {
    const double age = static_cast<double>(particle.age) + dt;
    if (age >= particle.lifetime) return false;
    particle.age = static_cast<float>(age);
    // Exact for constant acceleration, so frame lengths do not bend the paths.
    const double half = 0.5 * dt * dt;
    particle.position.x += static_cast<float>(particle.velocity.x * dt + gravity.x * half);
    particle.position.y += static_cast<float>(particle.velocity.y * dt + gravity.y * half);
    particle.velocity.x += static_cast<float>(gravity.x * dt);
    particle.velocity.y += static_cast<float>(gravity.y * dt);
    const double fraction = age / particle.lifetime;
    particle.size = between(particle.startSize, particle.endSize, fraction);
    particle.rotation = between(particle.startRotation, particle.endRotation, fraction);
    particle.color = between(particle.startColor, particle.endColor, fraction);
    return true;
}

}  // namespace engine
