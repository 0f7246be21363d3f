#include "scenes/GameScenes.h"

#include "platform/core/SceneManager.h"
#include "profile/ProfileStores.h"
#include "profile/MConstants.h"
#include "scenes/FreeRide.h"
#include "scenes/RaceScene.h"
#include "scenes/TitleScreen.h"

namespace vd {
namespace {

void buildMenuScene(Scene& scene) {
    addProfileStores(scene);
    buildTitleScreen();
}

// Free riding keeps the test ground until the endless track is in; every other mode races.
void buildGameplayScene(Scene& scene) {
    if (MConstants::CurrentGameMode == GAME_MODES::FREE) buildFreeRideScene(scene);
    else buildRaceScene(scene);
}

} // namespace

void registerGameScenes(SceneManager& scenes) {
    scenes.registerScene(kMenuSceneName, buildMenuScene);
    scenes.registerScene(kGameplaySceneName, buildGameplayScene);
}

} // namespace vd
