#include "scenes/GameScenes.h"

#include "platform/core/SceneManager.h"
#include "profile/ProfileStores.h"
#include "scenes/FreeRide.h"
#include "scenes/TitleScreen.h"

namespace vd {
namespace {

void buildMenuScene(Scene& scene) {
    addProfileStores(scene);
    buildTitleScreen();
}

} // namespace

void registerGameScenes(SceneManager& scenes) {
    scenes.registerScene(kMenuSceneName, buildMenuScene);
    scenes.registerScene(kGameplaySceneName, buildFreeRideScene);
}

} // namespace vd
