#pragma once
// Delayed calls and running routines, owned by components: both die with their owner, and a
// routine also stops when its owner's object is deactivated.
#include "platform/core/ObjectRef.h"
#include "platform/core/Routine.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace vd {

class Component;

class Scheduler {
public:
    // Waits this close to their time are due: frame times of 0.02 s add up to a hair under 0.1 s,
    // and a 0.1 s wait must not slip to the next frame for it.
    static constexpr double kDueTolerance = 1e-6; // s

    void invoke(Component& owner, std::function<void()> call, double dueTime, double period = 0.0);
    void cancelInvokes(const Component& owner);
    RoutineId start(Component& owner, Routine routine);
    void stop(RoutineId id);
    void stopAll(const Component& owner);

    // Fires due calls and resumes due routines; work added while running waits for the next run.
    void run();
    void clear();

    std::size_t pendingCalls() const { return calls_.size(); }
    std::size_t runningRoutines() const { return routines_.size(); }

private:
    struct Call {
        double due;
        std::uint64_t sequence;
        double period; // 0: once
        ObjectRef<Component> owner;
        Handle ownerHandle;
        std::function<void()> call;
        bool cancelled = false;
    };
    struct Running {
        RoutineId id;
        ObjectRef<Component> owner;
        Routine routine;
        double wakeAt = 0.0;       // scaled or real seconds, by the wait's kind
        std::int64_t suspendedFrame = 0;
        bool stopped = false;
    };
    static bool later(const Call& a, const Call& b);
    bool due(const Running& r) const;
    void noteWait(Running& r) const;
    void resume(Running& r);

    std::vector<Call> calls_; // a min-heap on (due, sequence)
    std::vector<Running> routines_;
    std::uint64_t nextSequence_ = 0;
    RoutineId nextRoutine_ = 1;
};

} // namespace vd
