/*
 * Detaches the effect and the flying parts before hiding the rest, so a part whose parent is on
 * the hide list is not hidden with it.
 */
#include "race/ExplosionController.h"

#include "platform/physics/Rigidbody.h"

namespace vd {

void ExplosionController::Explode() {
    if (particle) {
        particle->transform().setParent(nullptr);
        particle->setActive(true);
    }
    for (const auto& part : partsToExplode) {
        if (!part) continue;
        part->transform().setParent(nullptr);
        // A part without a rigid body is detached but gets no push.
        if (auto* body = part->getComponent<Rigidbody>()) body->addExplosionForce(100.0f, transform().position(), 20.0f, 20.0f, ForceMode::Impulse);
    }
    for (const auto& part : partsToDeactive)
        if (part) part->setActive(false);
}

} // namespace vd
