#include "menu/BackController.h"

#include "menu/AdsHooks.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"

namespace vd {

void BackController::goBack() {
    menu::removeBanner();
    SceneManager::get().loadScene(menuScene);
}

void BackController::update() {
    if (Input::getKeyDown("escape")) goBack();
}

} // namespace vd
