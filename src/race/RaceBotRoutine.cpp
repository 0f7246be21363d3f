#include "race/RaceBotRoutine.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "profile/MConstants.h"
#include "race/HudMenuManager.h"
#include "race/Levelcheck.h"
#include "race/ReadyToGO.h"
#include "race/Velk_Demo.h"

namespace vd {
namespace {

// The scene's countdown, kept between frames: the scene is searched again only once it is gone
// or asleep (there is one a scene).
ReadyToGO* sceneCountdown() {
    static ObjectRef<ReadyToGO> kept;
    if (!kept || kept->destroyQueued() || !kept->gameObject().activeInHierarchy()) kept = GameObject::findObjectOfType<ReadyToGO>();
    return kept.get();
}

} // namespace

bool raceBotMayRide(bool quitWhenSettled) {
    if (MConstants::isGameOver) {
        if (quitWhenSettled && HudMenuManager::instance && HudMenuManager::instance->gameOverMenu &&
            HudMenuManager::instance->gameOverMenu->activeSelf())
            Engine::current().quit();
        return false;
    }
    // A reset may leave the race held behind the pause menu (after an advertisement): go on.
    if (Velk_Demo::instance && Velk_Demo::instance->PauseMenu && Velk_Demo::instance->PauseMenu->activeSelf() && HudMenuManager::instance) {
        HudMenuManager::instance->Resume();
        return false;
    }
    if (!MConstants::isGameStarted) {
        if (auto* ready = sceneCountdown(); ready && ready->MissionInfo && ready->MissionInfo->activeSelf())
            ready->StartGame(); // a bot reads no mission text
        return false;
    }
    return true;
}

const GameObject* endlessTrackBlock(ObjectRef<const GameObject>& kept) {
    if (!kept || !kept->activeInHierarchy()) {
        const auto* block = GameObject::findObjectOfType<Levelcheck>();
        kept = block ? &block->gameObject() : nullptr;
    }
    return kept.get();
}

} // namespace vd
