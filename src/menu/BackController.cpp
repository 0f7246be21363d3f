/*
 * Checks the back key every frame and sends it through goBack(), the same route on-screen buttons
 * use.
 */
#include "menu/BackController.h"

#include "menu/AdsHooks.h"
#include "menu/MenuKeys.h"
#include "platform/core/SceneManager.h"

namespace vd {

void BackController::goBack() {
    menu::removeBanner();
    SceneManager::get().loadScene(menuScene);
}

void BackController::update() {
    if (menu::backPressed()) goBack();
}

} // namespace vd
