#include "scenes/GameScenes.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "profile/ProfileStores.h"

namespace vd {
namespace {

void buildMenuScene(Scene& scene) {
    addProfileStores(scene);
    scene.createObject("Canvas");
}

void buildGameplayScene(Scene& scene) { scene.createObject("Level"); }

} // namespace

void registerGameScenes(SceneManager& scenes) {
    scenes.registerScene(kMenuSceneName, buildMenuScene);
    scenes.registerScene(kGameplaySceneName, buildGameplayScene);
}

} // namespace vd
