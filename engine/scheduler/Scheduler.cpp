/*
 * Runs timers and per-frame calls of nodes on one clock that moves only inside update. A request
 * stores a timer, lists its id under its target and, unless the target is paused, queues a due
 * entry. Stopping or changing a timer leaves queued entries where they are; update discards those
 * whose id is gone or whose generation no longer matches. Each update first runs the due timers,
 * moving the clock to their due times, then sets it to the frame's end and makes the per-frame
 * calls.
 */
#include "engine/scheduler/Scheduler.h"

#include <algorithm>
#include <cassert>
#include <limits>

#include "engine/scene/Node.h"

namespace engine {

namespace {
// Frame times are sums of dt; a call due within this many seconds of the frame's end counts
// as due, so that rounding never delays it by a whole frame.
constexpr double kDueTolerance = 1e-9;
}  // namespace

Scheduler::TargetTimers& Scheduler::targetTimers(Node* target) {
    auto [it, inserted] = targets_.try_emplace(target);
    // The running state is read only when the entry is made; after that pauseTarget and
    // resumeTarget must keep the flag right.
    if (inserted) it->second.paused = !target->isRunning();
    return it->second;
}

const Scheduler::Timer* Scheduler::find(const Node* target, const TimerKey& key) const {
    auto it = targets_.find(target);
    if (it == targets_.end()) return nullptr;
    for (std::uint64_t id : it->second.timers) {
        const Timer& timer = timers_.at(id);
        if (timer.key == key) return &timer;
    }
    return nullptr;
}

void Scheduler::enqueue(std::uint64_t id, Timer& timer) {
    ++timer.generation;
    // Due time counts from the start of the cycle, not from now: a timer begun at 2.0 and
    // re-requested at 2.5 with interval 3.0 falls due at 5.0.
    const double due = timer.cycleStart + timer.interval;
    // Requested inside a frame for this very moment (or earlier): the next frame runs it,
    // after the call that asked for it, and a timer can never spin within one frame.
    timer.earliestPass = (inPass_ && due <= now_) ? pass_ + 1 : pass_;
    queue_.push({due, timer.order, id, timer.generation});
}

void Scheduler::request(Node* target, const TimerKey& key, double interval, bool repeating, Callback callback) {
    interval = std::max(0.0, interval);
    TargetTimers& owner = targetTimers(target);
    for (std::uint64_t id : owner.timers) {
        Timer& pending = timers_.at(id);
        if (pending.key != key) continue;
        // Already pending: it keeps its elapsed time and takes the new interval.
        pending.interval = interval;
        // A repeating timer re-requested through scheduleOnce therefore ends after its next call.
        pending.repeating = repeating;
        pending.callback = std::make_shared<const Callback>(std::move(callback));
        if (!owner.paused) enqueue(id, pending);
        return;
    }
    const std::uint64_t id = nextId_++;
    Timer timer{target, key, interval, now_, 0.0, repeating, nextOrder_++, 0, 0,
                std::make_shared<const Callback>(std::move(callback))};
    Timer& stored = timers_.emplace(id, std::move(timer)).first->second;
    owner.timers.push_back(id);
    if (!owner.paused) enqueue(id, stored);
}

void Scheduler::scheduleOnce(Node* target, const TimerKey& key, double delay, Callback callback) {
    request(target, key, delay, false, std::move(callback));
}

void Scheduler::schedule(Node* target, const TimerKey& key, double interval, Callback callback) {
    request(target, key, interval, true, std::move(callback));
}

// The target's entry stays even when its list becomes empty, so its paused flag survives until
// unscheduleAll.
void Scheduler::erase(std::uint64_t id) {
    auto it = timers_.find(id);
    if (it == timers_.end()) return;
    auto owner = targets_.find(it->second.target);
    if (owner != targets_.end()) {
        auto& ids = owner->second.timers;
        ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
    }
    timers_.erase(it);
}

void Scheduler::unschedule(Node* target, const TimerKey& key) {
    auto owner = targets_.find(target);
    if (owner == targets_.end()) return;
    for (std::uint64_t id : owner->second.timers) {
        if (timers_.at(id).key == key) {
            // This edits the list being walked, so the loop must end here.
            erase(id);
            return;
        }
    }
}

void Scheduler::unscheduleAll(Node* target) {
    auto owner = targets_.find(target);
    if (owner != targets_.end()) {
        // Erases from the map directly, because erase() would change the list under this loop. Ids
        // are not reused, so queued entries left behind match nothing.
        for (std::uint64_t id : owner->second.timers) timers_.erase(id);
        targets_.erase(owner);
    }
    unscheduleUpdate(target);
}

bool Scheduler::isScheduled(const Node* target, const TimerKey& key) const { return find(target, key) != nullptr; }

std::size_t Scheduler::timerCount(const Node* target) const {
    auto owner = targets_.find(target);
    return owner == targets_.end() ? 0 : owner->second.timers.size();
}

void Scheduler::scheduleUpdate(Node* target, UpdateCallback callback) {
    for (Update& update : updates_) {
        if (update.target == target && !update.removed) {
            update.callback = std::make_shared<const UpdateCallback>(std::move(callback));
            return;
        }
    }
    updates_.push_back({target, std::make_shared<const UpdateCallback>(std::move(callback)), now_,
                        !target->isRunning(), false});
}

void Scheduler::unscheduleUpdate(Node* target) {
    for (Update& update : updates_) {
        // Only marked, since update may be walking the list right now; it drops marked entries at
        // its end.
        if (update.target == target) update.removed = true;
    }
}

bool Scheduler::isUpdateScheduled(const Node* target) const {
    return std::any_of(updates_.begin(), updates_.end(),
                       [&](const Update& update) { return update.target == target && !update.removed; });
}

void Scheduler::pauseTarget(Node* target) {
    auto owner = targets_.find(target);
    // A second pause must not recompute the elapsed time, or the paused stretch would be counted.
    if (owner != targets_.end() && !owner->second.paused) {
        owner->second.paused = true;
        for (std::uint64_t id : owner->second.timers) {
            Timer& timer = timers_.at(id);
            timer.pausedElapsed = now_ - timer.cycleStart;
            ++timer.generation;  // its queued entry is stale now
        }
    }
    for (Update& update : updates_) {
        if (update.target == target) update.paused = true;
    }
}

void Scheduler::resumeTarget(Node* target) {
    auto owner = targets_.find(target);
    if (owner != targets_.end() && owner->second.paused) {
        owner->second.paused = false;
        for (std::uint64_t id : owner->second.timers) {
            Timer& timer = timers_.at(id);
            // Shifts the cycle past the pause: begun at 10.0, paused at 10.4 and resumed at 20.0,
            // it now starts at 19.6, so an interval of 1.0 ends at 20.6.
            timer.cycleStart = now_ - timer.pausedElapsed;
            enqueue(id, timer);
        }
    }
    for (Update& update : updates_) {
        if (update.target == target && update.paused) {
            update.paused = false;
            update.lastTime = now_;
        }
    }
}

double Scheduler::secondsUntilNextDue() const {
    for (const Update& update : updates_) {
        if (!update.removed && !update.paused) return 0.0;
    }
    if (queue_.empty()) return std::numeric_limits<double>::infinity();
    return std::max(0.0, queue_.top().time - now_);
}

void Scheduler::update(double dt) {
    assert(dt >= 0.0);
    const double end = now_ + std::max(0.0, dt);
    ++pass_;
    inPass_ = true;
    std::vector<Due> later;
    while (!queue_.empty() && queue_.top().time <= end + kDueTolerance) {
        const Due due = queue_.top();
        queue_.pop();
        auto it = timers_.find(due.id);
        if (it == timers_.end() || it->second.generation != due.generation) continue;
        Timer& timer = it->second;
        if (timer.earliestPass > pass_) {
            // Set aside until the loop ends; pushed back at once, it would come straight to the
            // top again.
            later.push_back(due);
            continue;
        }
        // The clock neither runs back for an overdue entry nor passes the frame's end for one let
        // in by the tolerance.
        now_ = std::max(now_, std::min(due.time, end));
        // This copy keeps the function alive if its timer is erased or given another callback
        // while it runs.
        const std::shared_ptr<const Callback> callback = timer.callback;
        if (timer.repeating) {
            // Advances by the interval rather than to the clock, so no drift builds up: from 0
            // with interval 0.5, a frame of 1.2 runs calls at 0.5 and 1.0 and leaves 1.5 queued.
            timer.cycleStart += timer.interval;
            enqueue(due.id, timer);
        } else {
            // Erased before the call, so a callback that requests its own key again gets a new
            // timer with the full delay.
            erase(due.id);
        }
        // `timer` may be gone from here on: the callback can unschedule or re-request it.
        (*callback)();
    }
    for (const Due& due : later) queue_.push(due);
    now_ = end;
    inPass_ = false;

    // Walked by index because a callback may append to the list and move its elements. An entry
    // added here for a running node is reached in this same loop, with a frame of 0 seconds.
    for (std::size_t i = 0; i < updates_.size(); ++i) {
        if (updates_[i].removed || updates_[i].paused) continue;
        const double frame = now_ - updates_[i].lastTime;
        updates_[i].lastTime = now_;
        const std::shared_ptr<const UpdateCallback> callback = updates_[i].callback;
        (*callback)(frame);
    }
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(), [](const Update& u) { return u.removed; }),
                   updates_.end());
}

}  // namespace engine
