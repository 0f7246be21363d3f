/*
 * Traces a collider back to the object a race trigger cares about: its rigidbody's object or the
 * top of its hierarchy. An owner of a `BodiesInside` passes it both enters and exits, since an
 * exit left out would keep the body counted as inside.
 */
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

namespace {

GameObject& bodyOf(const Collider& c) {
    const Rigidbody* body = c.attachedRigidbody();
    return body ? body->gameObject() : c.gameObject();
}

} // namespace

bool BodiesInside::enter(const Collider& c) {
    GameObject& body = bodyOf(c);
    for (Inside& i : inside_)
        if (i.body.get() == &body) return i.colliders++ == 0;
    inside_.push_back({&body, 1});
    return true;
}

void BodiesInside::exit(const Collider& c) {
    GameObject& body = bodyOf(c);
    for (Inside& i : inside_)
        if (i.body.get() == &body && i.colliders > 0) --i.colliders;
    // An entry whose body is gone matches no collider, so it waits here for the next exit to clear
    // it.
    std::erase_if(inside_, [](const Inside& i) { return !i.body || i.colliders == 0; });
}

GameObject& rootObjectOf(const Collider& c) {
    Transform* t = &c.transform();
    while (t->parent()) t = t->parent();
    return t->gameObject();
}

bicycle_code* bicycleOfRoot(const Collider& c) { return rootObjectOf(c).getComponent<bicycle_code>(); }

} // namespace vd
