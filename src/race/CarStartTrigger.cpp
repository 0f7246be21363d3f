/*
 * Runs a one-way sequence: the brake is held at the start, released on the player's first entry,
 * and held again once the car's moveNext flag drops.
 */
#include "race/CarStartTrigger.h"

#include "race/RaceTags.h"

namespace vd {

void CarStartTrigger::start() {
    if (controller) controller->brakeInput = 1.0f;
}

void CarStartTrigger::onTriggerEnter(Collider& other) {
    // Without a car started_ stays false, so the trigger remains armed.
    if (started_ || !isPlayerColliderTag(other) || !car) return;
    started_ = true;
    car->moveNext = true;
    if (controller) controller->brakeInput = 0.0f;
    if (smoke) smoke->setEnabled(true);
}

void CarStartTrigger::fixedUpdate() {
    // Arrived: the drive clears its own flag.
    if (started_ && car && !car->moveNext && controller) controller->brakeInput = 1.0f;
}

} // namespace vd
