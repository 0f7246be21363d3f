/*
 * Each frame aims the object at its target and sets the spring's length from another object's
 * rotation.
 */
#include "bicycle/rear_suspensionAmmo.h"

namespace vd {

void rear_suspensionAmmo::update() {
    if (target) transform().lookAt(target->transform().position());
    // A rotation x of 0 gives a length of 0.5, and -0.1 gives 1.0.
    if (ammoSpring && pendulumAngle)
        ammoSpring->transform().setLocalScale({1.0f, pendulumAngle->transform().localRotation().x * -5.0f + 0.5f, 1.0f});
}

} // namespace vd
