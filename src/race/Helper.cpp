/*
 * Each frame takes the current target from the checkpoint controller and either turns the arrow
 * towards it or, within the hiding distance, switches its mesh off.
 */
#include "race/Helper.h"

#include "platform/render/MeshRenderer.h"
#include "profile/MConstants.h"
#include "race/CheckPointController.h"

namespace vd {

void Helper::update() {
    CheckPointController* controller = CheckPointController::instance.get();
    if (!controller) return;
    if (MConstants::isGameOver || MConstants::CurrentGameMode == GAME_MODES::FREE) gameObject().setActive(false);
    Target = controller->targetCheckPoint;
    // Pitch and roll left by the last lookAt are cleared first, so the arrow lies level when no
    // new one follows.
    transform().setEulerAngles({0.0f, transform().eulerAngles().y, 0.0f});
    if (!Target) return;
    const glm::vec3 goal = Target->transform().position();
    if (glm::distance(transform().position(), goal) <= DistanceToHide) {
        if (auto* mesh = gameObject().getComponentInChildren<MeshRenderer>()) mesh->setEnabled(false);
    } else {
        transform().lookAt(goal);
    }
}

} // namespace vd
