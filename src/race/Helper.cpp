#include "race/Helper.h"

#include "platform/render/MeshRenderer.h"
#include "profile/MConstants.h"
#include "race/CheckPointController.h"
#include "race/MissedGate.h"

namespace vd {

void Helper::update() {
    CheckPointController* controller = CheckPointController::instance.get();
    if (!controller) return;
    if (MConstants::CurrentGameMode == GAME_MODES::FREE) gameObject().setActive(false);
    Target = controller->targetCheckPoint;
    transform().setEulerAngles({0.0f, transform().eulerAngles().y, 0.0f});
    // Shown while it has a gate to point at that is not close by, or that was ridden past: each
    // gate passed gives it the next one. A lost race only hides it, so that a revive brings it back.
    bool shown = false;
    if (Target) {
        const glm::vec3 goal = Target->transform().position();
        const bool missed = MissedGate::instance && MissedGate::instance->missed();
        if (missed || glm::distance(transform().position(), goal) > DistanceToHide) {
            transform().lookAt(goal);
            shown = !MConstants::isGameOver;
        }
    }
    if (auto* mesh = gameObject().getComponentInChildren<MeshRenderer>()) mesh->setEnabled(shown);
}

} // namespace vd
