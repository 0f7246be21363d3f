/*
 * Passes entries and exits through the same player filter before they reach inside_, so the tally
 * of colliders stays matched and AI bicycles never touch it.
 */
#include "race/FallTrigger.h"

#include "bicycle/bicycle_code.h"
#include "race/RaceTags.h"
#include "race/Velk_Demo.h"

namespace vd {
namespace {

bool playerBicycle(const Collider& c) {
    const bicycle_code* bike = bicycleOfRoot(c);
    return bike && !bike->isAi; // AI riders' falls are theirs to handle
}

} // namespace

void FallTrigger::onTriggerEnter(Collider& other) {
    if (!playerBicycle(other)) return;
    if (inside_.enter(other) && Velk_Demo::instance) Velk_Demo::instance->showResetInfo();
}

void FallTrigger::onTriggerExit(Collider& other) {
    if (playerBicycle(other)) inside_.exit(other);
}

} // namespace vd
