#include "race/RampController.h"

#include "bicycle/bicycle_code.h"
#include "platform/core/Time.h"
#include "platform/physics/WheelCollider.h"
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
    jumper_ = entering.getComponentInParent<bicycle_code>();
    jumped_ = false;
    invoke([this] { ResetCamera(); }, kCutSeconds);
}

void RampController::update() {
    const bicycle_code* bike = jumper_.get();
    if (!isCameraSwitched || !bike || !bike->coll_frontWheel || !bike->coll_rearWheel) return;
    const bool front = bike->coll_frontWheel->isGrounded(), rear = bike->coll_rearWheel->isGrounded();
    if (!front && !rear) jumped_ = true;
    // Landed: the rider steers for the next gate, which only the chase view shows.
    else if (jumped_ && front && rear) ResetCamera();
}

void RampController::ResetCamera() {
    cancelInvoke(); // an early end leaves no timer to cut a later jump short
    jumper_ = nullptr;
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
