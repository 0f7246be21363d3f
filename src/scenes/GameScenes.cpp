#include "scenes/GameScenes.h"

#include "platform/core/SceneManager.h"
#include "profile/ProfileStores.h"
#include "profile/MConstants.h"
#include "scenes/FreeRide.h"
#include "scenes/RaceScene.h"
#include "scenes/menu/MenuScene.h"

namespace vd {
namespace {

// The stores survive every later load; the menu opens when the frame ends.
void buildStartupScene(Scene& scene) {
    addProfileStores(scene);
    SceneManager::get().loadScene(kMenuSceneName);
}

// Free riding keeps the test ground until the endless track is in; every other mode races.
void buildGameplayScene(Scene& scene) {
    if (MConstants::CurrentGameMode == GAME_MODES::FREE) buildFreeRideScene(scene);
    else buildRaceScene(scene);
}

} // namespace

void registerGameScenes(SceneManager& scenes) {
    scenes.registerScene(kStartupSceneName, buildStartupScene);
    scenes.registerScene(kMenuSceneName, buildMenuScene);
    scenes.registerScene(kGameplaySceneName, buildGameplayScene);
}

void openFirstScene(SceneManager& scenes) {
    scenes.loadSceneNow(kStartupSceneName);
    scenes.endOfFrame(); // the start-up scene's own frame: it switches to the menu
}

} // namespace vd
