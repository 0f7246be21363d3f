/*
 * Runs delayed calls and routines on behalf of components. invoke puts calls on a heap ordered by
 * due time, while start runs a routine up to its first wait and lists it only if it has more to
 * do. Each run fires the due calls first, then resumes the due routines. Cancelling and stopping
 * only set flags, which run acts on later, so neither container shrinks while it is being walked.
 */
#include "platform/core/Scheduler.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <exception>

namespace vd {

// The standard heap functions keep the greatest element in front, so ordering by "later" brings
// the earliest call there. Calls due at the same time fire in the order of their sequence numbers.
bool Scheduler::later(const Call& a, const Call& b) {
    return a.due != b.due ? a.due > b.due : a.sequence > b.sequence;
}

void Scheduler::invoke(Component& owner, std::function<void()> call, double dueTime, double period) {
    calls_.push_back({dueTime, nextSequence_++, period, &owner, owner.handle(), std::move(call)});
    std::push_heap(calls_.begin(), calls_.end(), later);
}

void Scheduler::cancelInvokes(const Component& owner) {
    // Calls are flagged rather than erased, which would break the heap order. They still count in
    // pendingCalls until their due time, when run discards them.
    for (Call& c : calls_)
        if (c.ownerHandle.slot == owner.handle().slot && c.ownerHandle.generation == owner.handle().generation)
            c.cancelled = true;
}

// Returns 0 for an invalid routine, which no real id equals, since ids start at 1. A routine that
// finishes in its first step still gets an id, though it is never listed.
RoutineId Scheduler::start(Component& owner, Routine routine) {
    if (!routine.valid()) return 0;
    Running running{nextRoutine_++, &owner, std::move(routine)};
    resume(running);
    const RoutineId id = running.id;
    if (!running.routine.done()) {
        noteWait(running);
        routines_.push_back(std::move(running));
    }
    return id;
}

void Scheduler::stop(RoutineId id) {
    for (Running& r : routines_)
        if (r.id == id) r.stopped = true;
}

void Scheduler::stopAll(const Component& owner) {
    for (Running& r : routines_)
        if (r.owner.get() == &owner) r.stopped = true;
}

void Scheduler::clear() {
    calls_.clear();
    routines_.clear();
}

void Scheduler::noteWait(Running& r) const {
    const Routine::Wait& wait = r.routine.wait();
    r.suspendedFrame = Time::frameCount();
    if (wait.kind == Routine::WaitKind::ScaledSeconds) r.wakeAt = Time::time() + wait.seconds;
    if (wait.kind == Routine::WaitKind::RealSeconds) r.wakeAt = Time::realtimeSinceStartup() + wait.seconds;
}

bool Scheduler::due(const Running& r) const {
    const Routine::Wait& wait = r.routine.wait();
    switch (wait.kind) {
    // Strictly greater, so a routine suspended in frame 10 resumes in frame 11 at the earliest.
    case Routine::WaitKind::Frame: return Time::frameCount() > r.suspendedFrame;
    case Routine::WaitKind::ScaledSeconds: return Time::time() + kDueTolerance >= r.wakeAt;
    case Routine::WaitKind::RealSeconds: return Time::realtimeSinceStartup() + kDueTolerance >= r.wakeAt;
    case Routine::WaitKind::Until: return !wait.until || wait.until();
    }
    return true;
}

void Scheduler::resume(Running& r) {
    try {
        r.routine.resume();
    } catch (const std::exception& e) {
        Log::error("a routine stopped on an error: ", e.what());
        // An exception ends this routine alone; the run goes on with the others.
        r.stopped = true;
    } catch (...) {
        Log::error("a routine stopped on an unknown error");
        r.stopped = true;
    }
}

void Scheduler::run() {
    // Delayed calls that were due before this run began.
    const std::uint64_t sequenceLimit = nextSequence_;
    const double now = Time::time() + kDueTolerance;
    std::vector<Call> repeatLater;
    while (!calls_.empty() && calls_.front().due <= now) {
        std::pop_heap(calls_.begin(), calls_.end(), later);
        Call call = std::move(calls_.back());
        calls_.pop_back();
        // A call added during this run is set aside even if already due. Otherwise one that keeps
        // scheduling itself with no delay would hold the loop forever.
        if (call.sequence >= sequenceLimit) {
            repeatLater.push_back(std::move(call));
            continue;
        }
        if (call.cancelled || !call.owner || call.owner->destroyQueued()) continue;
        if (call.period > 0.0) {
            Call next = call;
            // Counts from the due time, not from now, so lateness doesn't build up: a call due at
            // 1.0 with period 0.5 that fires at 1.02 is next due at 1.5. After a long frame it
            // catches up by one call per run.
            next.due += call.period;
            next.sequence = nextSequence_++;
            repeatLater.push_back(std::move(next));
        }
        call.call();
    }
    for (Call& c : repeatLater) {
        calls_.push_back(std::move(c));
        std::push_heap(calls_.begin(), calls_.end(), later);
    }

    // Routines: only those that were running when this run began.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Running& r = routines_[i];
        Component* owner = r.owner.get();
        if (r.stopped || !owner || owner->destroyQueued() || !owner->gameObject().activeInHierarchy()) {
            r.stopped = true;
            continue;
        }
        if (!due(r)) continue;
        Running current = std::move(r); // the routine may start others, which can move routines_
        resume(current);
        if (!current.routine.done() && !current.stopped) noteWait(current);
        // Stored by index, because r may refer to storage that routines_ has since given up.
        routines_[i] = std::move(current);
    }
    std::erase_if(routines_, [](const Running& r) { return r.stopped || r.routine.done(); });
}

} // namespace vd
