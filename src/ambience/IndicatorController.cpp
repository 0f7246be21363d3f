/*
 * Checks the profile once, at start; with no PlayerDataController instance the object stays as it
 * was.
 */
#include "ambience/IndicatorController.h"

#include "platform/core/GameObject.h"
#include "profile/PlayerDataController.h"

namespace vd {

void IndicatorController::start() {
    if (PlayerDataController::Instance && PlayerDataController::Instance->playerData.CurrentMode == 1) gameObject().setActive(false);
}

} // namespace vd
