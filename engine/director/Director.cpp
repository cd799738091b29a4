#include "engine/director/Director.h"

#include <algorithm>
#include <cassert>
#include <limits>

#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
Director* currentDirector = nullptr;

const char* const kForegroundNotification = "event_come_to_foreground";

// Frame times are sums of dt: a fade within this many seconds of its length is over.
constexpr double kTimeTolerance = 1e-9;
}  // namespace

Director::Director(Platform& platform)
    : platform_(platform), actions_(scheduler_), notifications_(platform), router_(*this), previous_(currentDirector) {
    currentDirector = this;
}

Director::~Director() {
    router_.reset();
    pending_.reset();
    outgoing_.reset();
    if (running_) {
        running_->onExit();
        running_.reset();
    }
    pool_.drain();
    currentDirector = previous_;
}

Director* Director::current() { return currentDirector; }

Vec2 Director::convertToGL(Vec2 viewPoint) const { return {viewPoint.x, windowSize_.height - viewPoint.y}; }

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    if (running_ || pending_) {
        replaceScene(scene);
        return;
    }
    enter(RefPtr<Scene>(scene), false);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    pending_ = scene;
    pendingFade_ = false;
    pendingFadeDuration_ = 0.0;
}

void Director::replaceScene(Scene* scene, TransitionFade fade) {
    if (!scene) return;
    pending_ = scene;
    pendingFade_ = fade.duration > 0.0;
    pendingFadeDuration_ = fade.duration;
}

void Director::pause() {
    paused_ = true;
    platform_.engineEvent({EngineEvent::Kind::DirectorPaused, {}, {}});
}

void Director::resume() {
    paused_ = false;
    platform_.engineEvent({EngineEvent::Kind::DirectorResumed, {}, {}});
}

void Director::enterBackground() {
    if (inBackground_) return;
    inBackground_ = true;
    platform_.engineEvent({EngineEvent::Kind::DirectorPaused, {}, {}});
}

void Director::enterForeground() {
    if (!inBackground_) return;
    inBackground_ = false;
    // A popup's pause from before the background holds on: the director stays paused.
    if (!paused_) platform_.engineEvent({EngineEvent::Kind::DirectorResumed, {}, {}});
}

void Director::end() {
    ended_ = true;
    platform_.engineEvent({EngineEvent::Kind::DirectorEnded, {}, {}});
}

void Director::touchesBegan(const std::vector<Touch>& touches) {
    if (acceptsInput()) router_.route(running_.get(), TouchRouter::Phase::Began, touches);
}

void Director::touchesMoved(const std::vector<Touch>& touches) {
    if (acceptsInput()) router_.route(running_.get(), TouchRouter::Phase::Moved, touches);
}

void Director::touchesEnded(const std::vector<Touch>& touches) {
    if (acceptsInput()) router_.route(running_.get(), TouchRouter::Phase::Ended, touches);
}

void Director::touchesCancelled(const std::vector<Touch>& touches) {
    if (acceptsInput()) router_.route(running_.get(), TouchRouter::Phase::Cancelled, touches);
}

void Director::backKey() {
    if (acceptsInput()) router_.backKey(running_.get());
}

double Director::secondsUntilNextChange() const {
    if (ended_) return std::numeric_limits<double>::infinity();
    if (pending_) return 0.0;
    if (isPaused()) return std::numeric_limits<double>::infinity();
    if (isTransitioning() || actions_.hasRunning()) return 0.0;
    return scheduler_.secondsUntilNextDue();
}

void Director::update(double dt) {
    assert(dt >= 0.0);
    if (ended_) return;
    ++frames_;
    // A dt that is not a number would stop the clock for good: it counts as no time.
    dt = dt >= 0.0 ? std::min(dt, kMaxFrameDelta) : 0.0;
    if (!isPaused()) {
        scheduler_.update(dt);
        actions_.update();
        if (isTransitioning()) fadeElapsed_ += dt;
    }
    if (isTransitioning() && fadeElapsed_ + kTimeTolerance >= fadeDuration_) finishTransition();
    applyPendingScene();
    pool_.drain();
}

void Director::finishTransition() {
    outgoing_.reset();
    fadeElapsed_ = 0.0;
    fadeDuration_ = 0.0;
}

void Director::applyPendingScene() {
    if (!pending_) return;
    RefPtr<Scene> incoming = std::move(pending_);
    pending_.reset();
    // A change asked for during a fade cuts that fade short.
    if (isTransitioning()) finishTransition();
    enter(incoming, pendingFade_);
}

void Director::enter(const RefPtr<Scene>& scene, bool fade) {
    router_.reset();
    RefPtr<Scene> outgoing = std::move(running_);
    // The outgoing scene stops advancing now; the incoming one starts now, also when it
    // is still hidden behind the fade.
    if (outgoing) outgoing->onExit();
    // A pause the outgoing screen took (its popup) leaves with it; the background's stays.
    if (paused_) {
        paused_ = false;
        if (!inBackground_) platform_.engineEvent({EngineEvent::Kind::DirectorResumed, {}, {}});
    }
    running_ = scene;
    // The first scene has nothing to fade from: it is simply shown.
    const bool fading = fade && outgoing;
    if (fading) {
        outgoing_ = outgoing;
        fadeElapsed_ = 0.0;
        fadeDuration_ = pendingFadeDuration_;
    }
    platform_.engineEvent({EngineEvent::Kind::SceneEntered, scene->name(), fading ? "fade" : "none"});
    running_->onEnter();
    pendingFade_ = false;
    pendingFadeDuration_ = 0.0;
}

Scene* Director::sceneToDraw() const {
    if (isTransitioning() && outgoing_ && fadeElapsed_ < fadeDuration_ * 0.5) return outgoing_.get();
    return running_.get();
}

float Director::fadeToBlack() const {
    if (!isTransitioning()) return 0.0f;
    const double half = fadeDuration_ * 0.5;
    const double shade = fadeElapsed_ < half ? fadeElapsed_ / half : 1.0 - (fadeElapsed_ - half) / half;
    return static_cast<float>(std::clamp(shade, 0.0, 1.0));
}

void Director::hitAreas(std::vector<HitArea>& areas) const {
    if (acceptsInput()) router_.hitAreas(running_.get(), areas);
}

void Director::reloadDrawingResources() {
    platform_.reloadDrawingResources();
    notifications_.post(kForegroundNotification);
}

}  // namespace engine
