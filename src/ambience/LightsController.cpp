/*
 * Polls the brake each physics step and switches the lamps only on a change, with isLightOn
 * holding the last state set.
 */
#include "ambience/LightsController.h"

namespace vd {

void LightsController::show(bool on) {
    for (const auto& light : Lights)
        if (light) light->setActive(on);
    isLightOn = on;
}

void LightsController::start() {
    carController = gameObject().getComponentInParent<CarKitCarController>();
    // Brings lamps and flag into agreement, whatever the scene had shown.
    show(false);
}

void LightsController::fixedUpdate() {
    if (!carController) return;
    if (carController->brakeInput > 0.0f && !isLightOn) show(true);
    else if (carController->brakeInput == 0.0f && isLightOn) show(false);
}

} // namespace vd
