/*
 * Both handlers judge the root object of the entering collider rather than the collider itself, so
 * a vehicle counts whichever part arrives first. A later entry just sets the same state again.
 */
#include "race/Activators.h"

#include "bicycle/bicycle_code.h"
#include "platform/services/CarKitCarController.h"
#include "race/RaceTags.h"

namespace vd {
void Activator::onTriggerEnter(Collider& other) {
    if (rootObjectOf(other).name() != objectName) return;
    for (const auto& container : ballsContainers)
        if (container) container->setActive(true);
}

void BallActivatorTrigger::onTriggerEnter(Collider& other) {
    const GameObject& root = rootObjectOf(other);
    if (!root.getComponent<CarKitCarController>() && !root.getComponent<bicycle_code>()) return;
    for (const auto& ball : ballsContainers)
        if (ball) ball->isKinematic = false;
}

} // namespace vd
