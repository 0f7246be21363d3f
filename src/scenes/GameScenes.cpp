#include "scenes/GameScenes.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "profile/ProfileStores.h"
#include "profile/SoundSettings.h"
#include "scenes/RaceScene.h"
#include "scenes/menu/MenuScene.h"

namespace vd {
namespace {

// Everything placed here lives for the whole process: it is kept at once, before the switch to
// the menu could take it (some keep themselves only when their first frame starts).
void buildStartupScene(Scene& scene) {
    SoundSettings::loadCurrent();
    addProfileStores(scene);
    for (GameObject* object : scene.rootObjects()) SceneManager::get().dontDestroyOnLoad(*object);
    SceneManager::get().loadScene(kMenuSceneName);
}

} // namespace

void registerGameScenes(SceneManager& scenes, const LevelCatalogue* levels) {
    scenes.registerScene(kStartupSceneName, buildStartupScene);
    scenes.registerScene(kMenuSceneName, buildMenuScene);
    scenes.registerScene(kGameplaySceneName, [levels](Scene& scene) {
        if (levels) buildRaceScene(scene, *levels);
        else buildRaceScene(scene);
    });
}

void openFirstScene(SceneManager& scenes) {
    scenes.loadSceneNow(kStartupSceneName);
    scenes.endOfFrame(); // the start-up scene's own frame: it switches to the menu
}

} // namespace vd
