/*
 * Eases the button's value each frame at rates read from the shared kit settings.
 */
#include "platform/services/CarKitTouchButton.h"

#include "platform/core/Time.h"
#include "platform/services/CarKitSettings.h"

#include <algorithm>

namespace vd {

void CarKitTouchButton::update() {
    const CarKitSettings& kit = CarKitSettings::get();
    // At a sensitivity of 3, filling from 0 takes a third of a second.
    const float change = pressing_ ? kit.buttonSensitivity : -kit.buttonGravity;
    value_ = std::clamp(value_ + change * Time::deltaTime(), 0.0f, 1.0f);
}

void CarKitTouchButton::onDisable() {
    pressing_ = false;
    value_ = 0.0f;
}

} // namespace vd
