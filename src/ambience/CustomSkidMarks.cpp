/*
 * Looks up the wheel collider and the strip builder once, then lays a section each physics step
 * while both exist and the wheel touches ground.
 */
#include "ambience/CustomSkidMarks.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace vd {

void CustomSkidMarks::start() {
    wheelCollider = gameObject().getComponent<WheelCollider>();
    skidmarks = GameObject::findObjectOfType<SkidmarkStrips>();
    if (!skidmarks) Log::info("CustomSkidMarks on \"", gameObject().name(), "\": no skid-mark object found; skid marks will not be drawn");
}

void CustomSkidMarks::fixedUpdate() {
    if (!skidmarks || !wheelCollider) return;
    WheelHit hit;
    if (!wheelCollider->getGroundHit(hit)) {
        // Off the ground: the next contact starts a new strip instead of joining across the jump.
        lastSkidmark = -1;
        return;
    }
    const glm::vec3 position = hit.point + glm::vec3(2.0f) * Time::deltaTime();
    // With both slip amounts at their default of 1 this is 0.5 + 0.4 = 0.9.
    const float intensity = wheelSlipAmountSideways * 0.5f + wheelSlipAmountForward / 2.5f;
    // The returned value links the next section to this one.
    lastSkidmark = skidmarks->addSkidMark(position, hit.normal, intensity, lastSkidmark);
}

} // namespace vd
