/*
 * Ties a slider to the stored sensitivity and the live HudMenuManager value. A change applies in
 * memory at once, while the save waits for lateUpdate or onDisable.
 */
#include "menu/SenstivityController.h"

#include "menu/MenuProfile.h"
#include "platform/ui/Slider.h"
#include "race/HudMenuManager.h"

#include <algorithm>

namespace vd {

void SenstivityController::onEnable() {
    // A stored 0.1 is raised to 0.3 for use, but the profile keeps 0.1 until the slider changes.
    if (const PlayerDataSerializeable* p = menu::profile()) Value = std::max(p->SensivityValue, kLowest);
    // Set without notifying, so merely opening the panel does not count as a change to save.
    if (slr) slr->setValueWithoutNotify(Value);
    HudMenuManager::sensitivity = Value;
}

void SenstivityController::OnValueChanged(float value) {
    if (PlayerDataSerializeable* p = menu::profile()) {
        p->SensivityValue = value;
        unsaved_ = true;
    }
    HudMenuManager::sensitivity = value;
}

void SenstivityController::lateUpdate() {
    // Without a slider there is no release to wait for, so the change is saved at the next
    // lateUpdate.
    if (unsaved_ && !(slr && slr->isPressed())) saveChange();
}

// A popup closed in the middle of a drag keeps the value reached.
void SenstivityController::onDisable() {
    if (unsaved_) saveChange();
}

void SenstivityController::saveChange() {
    unsaved_ = false;
    menu::saveProfile();
}

void SenstivityController::HideFireTutorial() {
    if (HudMenuManager::instance) HudMenuManager::instance->Resume();
}

} // namespace vd
