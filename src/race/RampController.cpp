/*
 * Runs a ramp's camera cut. A trigger passes the player's collider object to its controller, which
 * shows the camera, aims the look-at at that object and schedules the way back.
 */
#include "race/RampController.h"

#include "platform/core/Time.h"
#include "race/RaceTags.h"

namespace vd {

void SmoothLookAt::lateUpdate() {
    if (target) transform().lookAt(target->transform().position());
}

void RampController::start() {
    if (camera) camera->setActive(false);
}

void RampController::SwitchCamera(GameObject& entering) {
    if (isCameraSwitched) return ResetCamera(); // a second trigger of this ramp ends the cut early
    isCameraSwitched = true;
    if (camera) camera->setActive(true);
    if (smooth) {
        smooth->target = &entering;
        smooth->setEnabled(true);
    }
    invoke([this] { ResetCamera(); }, kCutSeconds);
}

void RampController::ResetCamera() {
    isCameraSwitched = false;
    Time::setTimeScale(1.0f);
    if (camera) camera->setActive(false);
    if (smooth) smooth->setEnabled(false);
}

void RampTrigger::onTriggerEnter(Collider& other) {
    // `enter` is tested last, so only the player's colliders are counted. A bicycle's second
    // collider is refused; otherwise it would end the cut just begun.
    if (ramp && isPlayerColliderTag(other) && inside_.enter(other)) ramp->SwitchCamera(other.gameObject());
}

void RampTrigger::onTriggerExit(Collider& other) {
    if (isPlayerColliderTag(other)) inside_.exit(other);
}

} // namespace vd
