#include "race/HealthKit.h"

#include "platform/audio/SoundCues.h"
#include "race/HudMenuManager.h"
#include "race/RaceTags.h"

namespace vd {

void HealthKit::Reactive() {
    if (Inner) Inner->setActive(true);
    if (capCollider) capCollider->setEnabled(true);
}

void HealthKit::onTriggerEnter(Collider& other) {
    // A used kit heals no one, even a second collider of the same bicycle in the same step.
    if (!isPlayerTag(other) || (capCollider && !capCollider->enabled())) return;
    if (HudMenuManager::instance) HudMenuManager::instance->AddHealth(healthToIncrease);
    SoundCues::playAt(SoundCue::HealthKit, transform().position());
    if (Inner) Inner->setActive(false);
    if (capCollider) capCollider->setEnabled(false);
    invoke([this] { Reactive(); }, kComeBackSeconds);
}

} // namespace vd
