#pragma once

// The director runs the engine: it holds the running scene, drives timers and actions with
// the dt a backend passes in, routes touches and the back key, and changes scenes between
// frames.
//
// One frame, as a backend drives it:
//   1. platform events: touchesBegan/Moved/Ended/Cancelled, backKey, lifecycle calls;
//   2. update(dt): timers, then actions, then a pending scene change, then the frame's
//      pool is drained (nodes nobody kept are freed here);
//   3. the backend draws sceneToDraw() with fadeToBlack() over it.
//
// There is one director per process (per test); `current()` finds it.

#include <cstdint>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Geometry.h"
#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"
#include "engine/director/NotificationCenter.h"
#include "engine/director/TouchRouter.h"
#include "engine/actions/ActionManager.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/scene/Touch.h"

namespace engine {

class Platform;
class Scene;

// A screen change through black: the old scene fades out over the first half, the new
// one fades in over the second.
struct TransitionFade {
    double duration = 1.0;  // seconds
};

class Director {
public:
    // The longest dt one frame may count, in seconds: a frame after a stall or a resume
    // never makes up for time spent stopped.
    static constexpr double kMaxFrameDelta = 0.25;

    explicit Director(Platform& platform);
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    static Director* current();

    Platform& platform() { return platform_; }
    Scheduler& scheduler() { return scheduler_; }
    ActionManager& actionManager() { return actions_; }
    NotificationCenter& notifications() { return notifications_; }
    Random& random() { return random_; }
    AutoreleasePool& pool() { return pool_; }

    // The drawing surface. Its frame size, in pixels, is the window size every screen reads.
    void setFrameSize(Size size) { windowSize_ = size; }
    void attachView() { viewAttached_ = true; }
    bool isViewAttached() const { return viewAttached_; }
    Size windowSize() const { return windowSize_; }
    // From view coordinates (origin top left, y down) to drawing coordinates (origin
    // bottom left, y up).
    Vec2 convertToGL(Vec2 viewPoint) const;

    // Shows the first scene at once; with a scene already running it is a plain replace.
    void runWithScene(Scene* scene);
    // Replaces the running scene at the end of this frame (or, between frames, of the
    // next). Of several requests in one frame the last wins; the others are dropped
    // without ever being entered.
    void replaceScene(Scene* scene);
    void replaceScene(Scene* scene, TransitionFade fade);
    Scene* runningScene() const { return running_.get(); }
    bool isTransitioning() const { return fadeDuration_ > 0.0; }

    // While paused, timers and actions of every scene stand still; drawing and touches go on.
    // Two holds keep the director paused, and it runs only when neither is taken:
    //   - the screen's (pause, resume): a popup freezing its screen. A scene change drops it,
    //     so a screen never starts frozen by the popup of the one before.
    //   - the application's (enterBackground, enterForeground): the time away. It outlasts
    //     scene changes, and resume() leaves it alone. Repeating either call changes nothing.
    void pause();
    void resume();
    void enterBackground();
    void enterForeground();
    bool isPaused() const { return paused_ || inBackground_; }
    // Seconds until a frame can change anything on its own: 0 while an action, a particle
    // effect, a screen change or a fade is under way, else until the next due timer;
    // infinity when nothing is waiting (paused, ended, or no timer). Input can change
    // things sooner.
    double secondsUntilNextChange() const;
    bool isInBackground() const { return inBackground_; }
    // The application ends: frames do nothing more and the shell leaves its loop.
    void end();
    bool hasEnded() const { return ended_; }

    // Platform events of the frame. From the moment a screen change is asked for until its
    // fade is over they are dropped: nothing reaches a screen on its way out, and nothing
    // reaches the new one before it is fully shown.
    void touchesBegan(const std::vector<Touch>& touches);
    void touchesMoved(const std::vector<Touch>& touches);
    void touchesEnded(const std::vector<Touch>& touches);
    void touchesCancelled(const std::vector<Touch>& touches);
    void backKey();

    // The rest of the frame, `dt` seconds after the previous one (capped at kMaxFrameDelta).
    void update(double dt);
    std::uint64_t frameCount() const { return frames_; }

    // What to draw this frame: the scene, and the black drawn over it (0 none, 1 all black).
    Scene* sceneToDraw() const;
    float fadeToBlack() const;

    // The hit-area overlay for designers and testers: while it is on, every frame's drawing
    // ends with outlines of where a touch would count (off at first).
    void setShowHitAreas(bool show) { showHitAreas_ = show; }
    bool showsHitAreas() const { return showHitAreas_; }
    // Appends where a touch that begins now would count; nothing while input is dropped
    // (a screen change asked for or under way, or the application ended).
    void hitAreas(std::vector<HitArea>& areas) const;

    // The drawing surface was re-created: the platform reloads every texture and label,
    // and "event_come_to_foreground" is posted.
    void reloadDrawingResources();

private:
    bool acceptsInput() const { return !ended_ && !pending_ && !isTransitioning(); }
    void applyPendingScene();
    void finishTransition();
    void enter(const RefPtr<Scene>& scene, bool fade);

    Platform& platform_;
    AutoreleasePool pool_;
    Scheduler scheduler_;
    ActionManager actions_;
    NotificationCenter notifications_;
    Random random_;
    TouchRouter router_;

    Size windowSize_;
    bool viewAttached_ = false;
    bool paused_ = false;        // the screen's hold
    bool inBackground_ = false;  // the application's hold
    bool ended_ = false;
    bool showHitAreas_ = false;
    std::uint64_t frames_ = 0;

    RefPtr<Scene> running_;
    RefPtr<Scene> pending_;
    bool pendingFade_ = false;
    double pendingFadeDuration_ = 0.0;
    // The fade in progress: the scene fading out (released at its end), time run and length.
    RefPtr<Scene> outgoing_;
    double fadeElapsed_ = 0.0;
    double fadeDuration_ = 0.0;

    Director* previous_;
};

}  // namespace engine
