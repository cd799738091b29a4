#pragma once

// Actions change a node over time. A node's actions advance by the frame's dt while the
// node is part of the running scene and the director is not paused.
//
// An action reads its start values when it starts (`start`), not when it is made. Each
// action is used by one node once; a Sequence or RepeatForever restarts its children itself.
// `step` returns the part of dt left over when the action finishes inside it, and the
// composite actions hand that rest on to what follows, so long runs keep exact timing.

#include <initializer_list>
#include <limits>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefCounted.h"
#include "engine/base/RefPtr.h"

namespace engine {

class Node;

class Action : public RefCounted {
public:
    // Binds the action to `target` and reads the start values.
    virtual void start(Node* target);
    // Advances by `dt` seconds; returns the seconds left over after finishing, else 0.
    virtual double step(double dt) = 0;
    // Total length in seconds; infinite for RepeatForever.
    virtual double duration() const = 0;
    bool isDone() const { return done_; }
    Node* target() const { return target_; }

protected:
    Node* target_ = nullptr;
    bool done_ = false;
};

// An action of fixed length whose effect is a function of its normalised time.
class IntervalAction : public Action {
public:
    void start(Node* target) override;
    double step(double dt) override;
    double duration() const override { return duration_; }
    // Applies the action at normalised time t (0 = start, 1 = end). Eased times may leave
    // [0, 1] on the way.
    virtual void update(double t) = 0;

protected:
    explicit IntervalAction(double duration) : duration_(duration > 0.0 ? duration : 0.0) {}

private:
    double duration_;
    double elapsed_ = 0.0;
};

// Moves to an absolute position in the parent's coordinates.
class MoveTo : public IntervalAction {
public:
    static MoveTo* create(double duration, Vec2 destination);
    void start(Node* target) override;
    void update(double t) override;

private:
    MoveTo(double duration, Vec2 destination) : IntervalAction(duration), to_(destination) {}
    Vec2 from_;
    Vec2 to_;
};

// Scales both axes to one value, each from its own start value.
class ScaleTo : public IntervalAction {
public:
    static ScaleTo* create(double duration, float scale);
    void start(Node* target) override;
    void update(double t) override;

private:
    ScaleTo(double duration, float scale) : IntervalAction(duration), to_(scale) {}
    float fromX_ = 1.0f;
    float fromY_ = 1.0f;
    float to_;
};

// Turns by `degrees` (positive: clockwise on screen) from the start rotation.
class RotateBy : public IntervalAction {
public:
    static RotateBy* create(double duration, float degrees);
    void start(Node* target) override;
    void update(double t) override;

private:
    RotateBy(double duration, float degrees) : IntervalAction(duration), by_(degrees) {}
    float from_ = 0.0f;
    float by_;
};

// Fades from the start opacity to 0; a length of 0 hides the node on its first step.
class FadeOut : public IntervalAction {
public:
    static FadeOut* create(double duration);
    void start(Node* target) override;
    void update(double t) override;

private:
    explicit FadeOut(double duration) : IntervalAction(duration) {}
    float from_ = 255.0f;
};

// Runs an interval action along an easing curve.
class EaseAction : public IntervalAction {
public:
    void start(Node* target) override;
    void update(double t) override;

protected:
    explicit EaseAction(IntervalAction* inner);
    virtual double ease(double t) const = 0;

private:
    RefPtr<IntervalAction> inner_;
};

class EaseBackOut : public EaseAction {
public:
    static EaseBackOut* create(IntervalAction* inner);

protected:
    double ease(double t) const override;

private:
    using EaseAction::EaseAction;
};

class EaseElasticInOut : public EaseAction {
public:
    static EaseElasticInOut* create(IntervalAction* inner, double period);

protected:
    double ease(double t) const override;

private:
    EaseElasticInOut(IntervalAction* inner, double period) : EaseAction(inner), period_(period) {}
    double period_;
};

class EaseBounceOut : public EaseAction {
public:
    static EaseBounceOut* create(IntervalAction* inner);

protected:
    double ease(double t) const override;

private:
    using EaseAction::EaseAction;
};

// Runs its actions one after another.
class Sequence : public Action {
public:
    static Sequence* create(std::initializer_list<Action*> actions);
    void start(Node* target) override;
    double step(double dt) override;
    double duration() const override;

private:
    explicit Sequence(std::initializer_list<Action*> actions);
    std::vector<RefPtr<Action>> actions_;
    std::size_t current_ = 0;
};

// Runs its actions side by side; done when the longest is.
class Spawn : public Action {
public:
    static Spawn* create(std::initializer_list<Action*> actions);
    void start(Node* target) override;
    double step(double dt) override;
    double duration() const override;

private:
    explicit Spawn(std::initializer_list<Action*> actions);
    std::vector<RefPtr<Action>> actions_;
};

// Restarts its action each time it ends, for ever.
class RepeatForever : public Action {
public:
    static RepeatForever* create(Action* action);
    void start(Node* target) override;
    double step(double dt) override;
    double duration() const override { return std::numeric_limits<double>::infinity(); }

private:
    explicit RepeatForever(Action* action) : action_(action) {}
    RefPtr<Action> action_;
};

}  // namespace engine
