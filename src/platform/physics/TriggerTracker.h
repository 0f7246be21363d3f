#pragma once
// Trigger volumes: after each step, finds the collider pairs that touch and involve a trigger,
// and reports enter (new pair), stay (still touching) and exit (parted) to both sides. A collider
// switched off or destroyed parts from everything it touched there and then, so a volume's count
// of what is inside never keeps a collider that is gone.
#include "platform/core/ObjectRef.h"
#include "platform/physics/Collider.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

class btCollisionDispatcher;

namespace vd {

class TriggerTracker {
public:
    void update(btCollisionDispatcher& dispatcher);
    // The collider was switched off or is being destroyed: reports an exit to both sides of each
    // of its pairs, as parting would.
    void leave(const Collider& collider);
    std::size_t touchingPairs() const { return touching_.size(); }

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    struct Pair {
        ObjectRef<Collider> a, b;
        bool entered = false; // its enter has been reported
    };
    enum class Event { Enter, Stay, Exit };
    static void report(const Pair& pair, Event event);
    static void notify(Collider& self, Collider& other, Event event);
    static void notifyObject(GameObject& object, Collider& other, Event event);

    std::map<Key, Pair> touching_;
};

} // namespace vd
