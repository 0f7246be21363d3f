#include "race/RaceTags.h"

#include "bicycle/bicycle_code.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"

namespace vd {

bool isAiRider(const Collider& c) {
    if (c.gameObject().compareTag("AI")) return true;
    const Rigidbody* body = c.attachedRigidbody();
    return body && body->gameObject().compareTag("AI");
}

bicycle_code* bicycleOfRoot(const Collider& c) {
    const Transform* t = &c.transform();
    while (t->parent()) t = t->parent();
    return t->gameObject().getComponent<bicycle_code>();
}

} // namespace vd
