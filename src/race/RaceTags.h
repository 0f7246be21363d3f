#pragma once
// Who entered a trigger, told by the tag of the entering collider's object, and the rider a
// collider belongs to.
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace vd {

class bicycle_code;

inline bool isPlayerTag(const Collider& c) {
    return c.gameObject().compareTag("Player") || c.gameObject().compareTag("PlayerCollider");
}
inline bool isPlayerColliderTag(const Collider& c) { return c.gameObject().compareTag("PlayerCollider"); }

// An AI rider: the collider's object, or the body it rides on, is tagged "AI" (an AI bicycle's
// own colliders carry the kit car's tag "AICarCollider" under a root tagged "AI").
bool isAiRider(const Collider& c);

// The bicycle on the root object of the collider's hierarchy, if any.
bicycle_code* bicycleOfRoot(const Collider& c);

} // namespace vd
