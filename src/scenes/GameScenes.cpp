#include "scenes/GameScenes.h"

#include "platform/core/SceneManager.h"
#include "profile/ProfileStores.h"
#include "scenes/RaceScene.h"
#include "scenes/menu/MenuScene.h"

namespace vd {
namespace {

// The stores survive every later load; the menu opens when the frame ends.
void buildStartupScene(Scene& scene) {
    addProfileStores(scene);
    SceneManager::get().loadScene(kMenuSceneName);
}

} // namespace

void registerGameScenes(SceneManager& scenes) {
    scenes.registerScene(kStartupSceneName, buildStartupScene);
    scenes.registerScene(kMenuSceneName, buildMenuScene);
    scenes.registerScene(kGameplaySceneName, [](Scene& scene) { buildRaceScene(scene); });
}

void openFirstScene(SceneManager& scenes) {
    scenes.loadSceneNow(kStartupSceneName);
    scenes.endOfFrame(); // the start-up scene's own frame: it switches to the menu
}

} // namespace vd
