#pragma once
// Who entered a trigger, told by the tag of the entering collider's object, and the rider a
// collider belongs to.
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

#include <vector>

namespace vd {

class bicycle_code;

inline bool isPlayerTag(const Collider& c) {
    return c.gameObject().compareTag("Player") || c.gameObject().compareTag("PlayerCollider");
}
inline bool isPlayerColliderTag(const Collider& c) { return c.gameObject().compareTag("PlayerCollider"); }

// An AI rider: the collider's object, or the body it rides on, is tagged "AI" (an AI bicycle's
// own colliders carry the kit car's tag "AICarCollider" under a root tagged "AI").
bool isAiRider(const Collider& c);

// A bicycle enters a volume with several colliders, one step after another: this counts each
// body's colliders inside, so a trigger acts when the first of them enters and again only once
// all have left.
class BodiesInside {
public:
    // True when `c` is the first collider of its body to be inside.
    bool enter(const Collider& c);
    void exit(const Collider& c);

private:
    struct Inside {
        ObjectRef<GameObject> body;
        int colliders = 0;
    };
    std::vector<Inside> inside_;
};

// The root object of the collider's hierarchy, and the bicycle on it if any.
GameObject& rootObjectOf(const Collider& c);
bicycle_code* bicycleOfRoot(const Collider& c);

} // namespace vd
