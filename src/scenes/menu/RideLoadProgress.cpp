/*
 * Copies the ride load's progress into the loading bar, and writes zero when the navigator or the
 * load is missing.
 */
#include "scenes/menu/RideLoadProgress.h"

#include "menu/Loading.h"
#include "menu/MainMenuManager.h"
#include "platform/core/SceneManager.h"

namespace vd {

void RideLoadProgress::update() {
    if (!loading) return;
    const MainMenuManager* navigator = MainMenuManager::Instance.get();
    const auto& load = navigator ? navigator->rideLoad() : nullptr;
    loading->OnValueUpdate(load ? load->progress : 0.0f);
}

} // namespace vd
