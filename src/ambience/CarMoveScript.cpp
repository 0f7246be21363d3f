/*
 * Updates run while `moveNext` is set and a target exists, stepping the object straight towards
 * it.
 */
#include "ambience/CarMoveScript.h"

#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace vd {

void CarMoveScript::moveForward() {
    if (auto* animation = gameObject().getComponent<Animator>()) animation->setEnabled(false);
}

void CarMoveScript::update() {
    if (!moveNext || !target) return;
    Log::info("move");
    const glm::vec3 at = transform().position(), goal = target->transform().position();
    const float left = glm::distance(at, goal);
    if (left <= 2.0f) {
        moveNext = false;
        return;
    }
    // `left` is above 2 here, so the division is sound, and capping the step at `left` prevents
    // overshooting.
    transform().setPosition(at + (goal - at) / left * std::min(speed * Time::deltaTime(), left));
}

} // namespace vd
