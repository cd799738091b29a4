/*
 * Turns elapsed seconds into changes on a node. An interval action captures its start values in
 * start(), then step() adds up time and calls update() with the normalised share, which blends
 * between start and end. Easing actions bend that share before passing it to an inner action.
 * Sequence, Spawn and RepeatForever drive their children through the same start() and step() calls
 * and pass on unused time. start() must come before step(), since it sets the target and clears
 * the done flag.
 */
#include "engine/actions/Action.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Easing.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// Leaves the new action to autorelease, so factories can return a plain pointer; the composites
// and ActionManager::add keep theirs in a RefPtr.
template <class T>
T* handOver(T* action) {
    action->autorelease();
    return action;
}

// t is not clamped, so an eased t above 1 carries the value past `to`.
float lerp(float from, float to, double t) { return static_cast<float>(from + (to - from) * t); }

// Frame times are sums of dt: an action within this many seconds of its end is over.
constexpr double kTimeTolerance = 1e-9;

}  // namespace

void Action::start(Node* target) {
    target_ = target;
    done_ = false;
}

void IntervalAction::start(Node* target) {
    Action::start(target);
    elapsed_ = 0.0;
}

double IntervalAction::step(double dt) {
    if (done_) return dt;
    elapsed_ += dt;
    // A zero duration always ends here, so the division below never sees zero. With duration 0.5
    // and 0.48 elapsed, a dt of 0.03 finishes the action and returns 0.01.
    if (elapsed_ + kTimeTolerance >= duration_) {
        // Exactly 1.0, so the end value is reached whatever the frame times were.
        update(1.0);
        done_ = true;
        return std::max(0.0, elapsed_ - duration_);
    }
    update(elapsed_ / duration_);
    return 0.0;
}

MoveTo* MoveTo::create(double duration, Vec2 destination) { return handOver(new MoveTo(duration, destination)); }

void MoveTo::start(Node* target) {
    IntervalAction::start(target);
    from_ = target->position();
}

void MoveTo::update(double t) { target_->setPosition(lerp(from_.x, to_.x, t), lerp(from_.y, to_.y, t)); }

ScaleTo* ScaleTo::create(double duration, float scale) { return handOver(new ScaleTo(duration, scale)); }

void ScaleTo::start(Node* target) {
    IntervalAction::start(target);
    fromX_ = target->scaleX();
    fromY_ = target->scaleY();
}

void ScaleTo::update(double t) {
    target_->setScaleX(lerp(fromX_, to_, t));
    target_->setScaleY(lerp(fromY_, to_, t));
}

RotateBy* RotateBy::create(double duration, float degrees) { return handOver(new RotateBy(duration, degrees)); }

void RotateBy::start(Node* target) {
    IntervalAction::start(target);
    from_ = target->rotation();
}

// Computed from the start rotation each time, so rounding does not build up over frames. A restart
// reads the rotation reached so far and turns on from there.
void RotateBy::update(double t) { target_->setRotation(lerp(from_, from_ + by_, t)); }

FadeOut* FadeOut::create(double duration) { return handOver(new FadeOut(duration)); }

void FadeOut::start(Node* target) {
    IntervalAction::start(target);
    from_ = target->opacity();
}

void FadeOut::update(double t) { target_->setOpacity(static_cast<int>(std::lround(lerp(from_, 0.0f, t)))); }

// Reads the inner duration at once, so `inner` must not be null.
EaseAction::EaseAction(IntervalAction* inner) : IntervalAction(inner->duration()), inner_(inner) {}

void EaseAction::start(Node* target) {
    IntervalAction::start(target);
    // The inner action is never stepped: it needs start() for its target and start values, and
    // then gets update() directly.
    inner_->start(target);
}

void EaseAction::update(double t) { inner_->update(ease(t)); }

EaseBackOut* EaseBackOut::create(IntervalAction* inner) { return handOver(new EaseBackOut(inner)); }
double EaseBackOut::ease(double t) const { return easing::backOut(t); }

EaseElasticInOut* EaseElasticInOut::create(IntervalAction* inner, double period) {
    return handOver(new EaseElasticInOut(inner, period));
}
double EaseElasticInOut::ease(double t) const { return easing::elasticInOut(t, period_); }

EaseBounceOut* EaseBounceOut::create(IntervalAction* inner) { return handOver(new EaseBounceOut(inner)); }
double EaseBounceOut::ease(double t) const { return easing::bounceOut(t); }

Sequence::Sequence(std::initializer_list<Action*> actions) : actions_(actions.begin(), actions.end()) {}

Sequence* Sequence::create(std::initializer_list<Action*> actions) { return handOver(new Sequence(actions)); }

void Sequence::start(Node* target) {
    Action::start(target);
    current_ = 0;
    if (actions_.empty()) return;
    actions_.front()->start(target);
}

double Sequence::step(double dt) {
    if (done_) return dt;
    double left = dt;
    while (current_ < actions_.size()) {
        // Children of 0.1 and 0.2 s given 0.15 s: the first returns 0.05, and the second starts
        // and advances by that in the same frame.
        left = actions_[current_]->step(left);
        if (!actions_[current_]->isDone()) return 0.0;
        // Started only now, so it reads the values its predecessor left on the node.
        if (++current_ < actions_.size()) actions_[current_]->start(target_);
    }
    done_ = true;
    return left;
}

double Sequence::duration() const {
    double total = 0.0;
    for (const auto& action : actions_) total += action->duration();
    return total;
}

Spawn::Spawn(std::initializer_list<Action*> actions) : actions_(actions.begin(), actions.end()) {}

Spawn* Spawn::create(std::initializer_list<Action*> actions) { return handOver(new Spawn(actions)); }

void Spawn::start(Node* target) {
    Action::start(target);
    for (auto& action : actions_) action->start(target);
}

double Spawn::step(double dt) {
    if (done_) return dt;
    double left = dt;
    bool allDone = true;
    for (auto& action : actions_) {
        if (action->isDone()) continue;
        // Each child gets the whole dt, not the rest of the one before.
        left = std::min(left, action->step(dt));
        allDone = allDone && action->isDone();
    }
    if (!allDone) return 0.0;
    done_ = true;
    // The longest action finishes last, so the smallest rest is what the spawn leaves over.
    return left;
}

double Spawn::duration() const {
    double longest = 0.0;
    for (const auto& action : actions_) longest = std::max(longest, action->duration());
    return longest;
}

RepeatForever* RepeatForever::create(Action* action) { return handOver(new RepeatForever(action)); }

void RepeatForever::start(Node* target) {
    Action::start(target);
    action_->start(target);
}

double RepeatForever::step(double dt) {
    double left = action_->step(dt);
    // A cycle of no length would restart for ever within one frame: it runs once a frame.
    while (action_->isDone() && action_->duration() > 0.0) {
        // A 0.1 s cycle given 0.25 s restarts twice and ends 0.05 s into its third run. done_ is
        // never set here, so the action lasts until it is removed.
        action_->start(target_);
        left = action_->step(left);
    }
    if (action_->isDone()) action_->start(target_);
    return 0.0;
}

}  // namespace engine
