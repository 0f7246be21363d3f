/*
 * Hands the position label to one of two sibling components, chosen by whether an AI rider has
 * entered the trigger before the player's marker leaves it.
 */
#include "race/StandingSwitch.h"

#include "platform/core/GameObject.h"
#include "race/PositionTexts.h"
#include "race/RaceTags.h"

namespace vd {

void StandingSwitch::arm(bool markerInside) {
    const bool armed = markerInside && !told_;
    // One component gets the label and the other null, so calling again once aiRiderFirst_ has
    // turned true moves the label across.
    if (auto* first = gameObject().getComponent<UpTrig>()) first->text = armed && !aiRiderFirst_ ? label.get() : nullptr;
    if (auto* second = gameObject().getComponent<Downscript>()) second->text = armed && aiRiderFirst_ ? label.get() : nullptr;
}

void StandingSwitch::onTriggerEnter(Collider& other) {
    if (isAiRider(other) && !aiRiderFirst_) {
        aiRiderFirst_ = true;
        const auto* first = gameObject().getComponent<UpTrig>();
        if (first && first->text) arm(true); // the player is still in the gate
    } else if (other.gameObject().compareTag("POs")) {
        arm(true);
    }
}

void StandingSwitch::onTriggerExit(Collider& other) {
    if (!other.gameObject().compareTag("POs")) return;
    told_ = true;
    arm(false);
}

} // namespace vd
