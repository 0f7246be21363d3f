/*
 * Moves the endless track on by one block when the player enters: next sky, passed-block count,
 * trigger handover, then scenery.
 */
#include "race/Levelcheck.h"

#include "race/FreemodeLevels.h"
#include "race/LevelsManager.h"
#include "race/RaceTags.h"

namespace vd {
namespace {

void setAll(const std::vector<ObjectRef<GameObject>>& objects, bool active) {
    for (const auto& o : objects)
        if (o) o->setActive(active);
}

} // namespace

void Levelcheck::levelOn() { setAll(levelsOn, true); }
void Levelcheck::levelOff() { setAll(levelsOff, false); }

void Levelcheck::onTriggerEnter(Collider& other) {
    // An inactive trigger is ignored, so a second player collider arriving in the same step cannot
    // count the block twice.
    if (!gameObject().activeInHierarchy() || !isPlayerColliderTag(other)) return;
    if (LevelsManager::instance) LevelsManager::instance->EndlessSkybox();
    if (auto* track = gameObject().getComponentInParent<FreemodeLevels>()) ++track->blocksPassed;
    gameObject().setActive(false);
    if (nextBlock) nextBlock->setActive(true);
    // Hiding comes before showing, so a piece in both lists ends up visible.
    levelOff();
    levelOn();
}

} // namespace vd
