#pragma once

// Timers of nodes, driven by the frame's dt.
//
// The scheduler keeps the engine's clock: seconds that have passed while the director was
// not paused, in double precision. Every timer belongs to a node and has at most one
// pending call per key. A timer counts time only while its node is part of the running
// scene (between the node's enter and exit); a node that is not running keeps its timers
// waiting with their elapsed time.
//
// In one frame (`update`), the due calls of all timers run in order of due time, ties in
// order of scheduling, each at its own due time on the clock: a call scheduled from inside
// another one counts its delay from that moment, so chains of delayed calls keep exact
// timing however the frames fall. A repeating timer that is due k times in one long frame
// runs k times. A call that is due at the very moment it was requested from inside a frame
// (a delay of 0) runs in the next frame, after the call that asked for it; requested
// between frames (from a touch), it runs in the coming frame.

#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <unordered_map>
#include <vector>

#include "engine/scheduler/TimerKey.h"

namespace engine {

class Node;

class Scheduler {
public:
    using Callback = std::function<void()>;
    // Called every frame with the seconds of that frame that the target was running.
    using UpdateCallback = std::function<void(double dt)>;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // The engine's clock, in seconds.
    double now() const { return now_; }

    // One call `delay` seconds from now. If `key` is already pending on `target`, that call
    // stays and keeps its elapsed time; only its interval becomes `delay`.
    void scheduleOnce(Node* target, const TimerKey& key, double delay, Callback callback);
    // A call every `interval` seconds, the first one interval from now. A request for a
    // key that is already scheduled keeps its elapsed time and takes the new interval.
    void schedule(Node* target, const TimerKey& key, double interval, Callback callback);
    void unschedule(Node* target, const TimerKey& key);
    void unscheduleAll(Node* target);
    bool isScheduled(const Node* target, const TimerKey& key) const;
    std::size_t timerCount(const Node* target) const;

    // A per-frame call for `target` (at most one per target), after the frame's timers.
    void scheduleUpdate(Node* target, UpdateCallback callback);
    void unscheduleUpdate(Node* target);
    bool isUpdateScheduled(const Node* target) const;

    // The node left or joined the running scene: its timers stop or go on counting.
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    // Seconds from now until the next timer falls due, 0 while a per-frame call is active,
    // infinity when nothing is waiting. Never late; it may be early (a timer just stopped).
    double secondsUntilNextDue() const;

    // Advances the clock by `dt` seconds (dt >= 0) and runs what falls due.
    void update(double dt);

private:
    struct Timer {
        Node* target;
        TimerKey key;
        double interval;
        double cycleStart;      // clock time the current interval began; while counting
        double pausedElapsed;   // seconds of the current interval counted before a pause
        bool repeating;
        std::uint64_t order;    // order of scheduling, breaks ties of due time
        std::uint64_t generation;  // bumps whenever the queued entry goes stale
        std::uint64_t earliestPass;  // first frame in which the call may run
        std::shared_ptr<const Callback> callback;
    };
    struct TargetTimers {
        bool paused = false;
        std::vector<std::uint64_t> timers;  // ids, in order of scheduling
    };
    struct Due {
        double time;
        std::uint64_t order;
        std::uint64_t id;
        std::uint64_t generation;
        bool operator>(const Due& o) const {
            return time != o.time ? time > o.time : order > o.order;
        }
    };
    struct Update {
        Node* target;
        std::shared_ptr<const UpdateCallback> callback;
        double lastTime;
        bool paused;
        bool removed;
    };

    void request(Node* target, const TimerKey& key, double interval, bool repeating, Callback callback);
    TargetTimers& targetTimers(Node* target);
    const Timer* find(const Node* target, const TimerKey& key) const;
    void enqueue(std::uint64_t id, Timer& timer);
    void erase(std::uint64_t id);

    double now_ = 0.0;
    std::uint64_t pass_ = 0;      // frames run so far
    bool inPass_ = false;
    std::uint64_t nextId_ = 1;
    std::uint64_t nextOrder_ = 1;
    std::unordered_map<std::uint64_t, Timer> timers_;
    std::unordered_map<const Node*, TargetTimers> targets_;
    std::priority_queue<Due, std::vector<Due>, std::greater<Due>> queue_;
    std::vector<Update> updates_;
};

}  // namespace engine
