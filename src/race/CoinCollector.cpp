/*
 * Pays the player for touching the coin: the shared effect is shown at the coin, the gold is added
 * and saved, the standings are told, and the coin hides itself. A call delayed by one second then
 * hides the effect again. Each outside object is optional, and a missing one skips only its own
 * step.
 */
#include "race/CoinCollector.h"

#include "platform/core/GameObject.h"
#include "profile/PlayerDataController.h"
#include "race/LevelsManager.h"
#include "race/RaceStandings.h"
#include "race/RaceTags.h"

namespace vd {

void CoinCollector::stopAnim() {
    if (LevelsManager::instance && LevelsManager::instance->coinAnim) LevelsManager::instance->coinAnim->setActive(false);
}

void CoinCollector::onTriggerEnter(Collider& other) {
    // Both of the bicycle's colliders may enter in one step: the coin pays once.
    if (!gameObject().activeInHierarchy() || !isPlayerTag(other)) return;
    if (LevelsManager::instance && LevelsManager::instance->coinAnim) {
        GameObject& effect = *LevelsManager::instance->coinAnim;
        effect.transform().setPositionAndRotation(transform().position() + glm::vec3(0, 1, 0), transform().rotation());
        effect.setActive(true);
    }
    if (PlayerDataController::Instance) {
        PlayerDataController::Instance->playerData.PlayerGold += kGold;
        PlayerDataController::Instance->Save();
    }
    if (RaceStandings::instance) RaceStandings::instance->noteCoin();
    // Going inactive is what makes the check at the top turn away a second collider.
    gameObject().setActive(false);
    invoke([this] { stopAnim(); }, 1.0f);
}

} // namespace vd
