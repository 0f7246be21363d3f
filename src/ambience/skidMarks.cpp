#include "ambience/skidMarks.h"

#include "bicycle/bicycle_code.h"
#include "platform/core/GameObject.h"

namespace vd {

void skidMarks::start() { linkToBike = gameObject().getComponent<bicycle_code>(); }

void skidMarks::fixedUpdate() {
    const bicycle_code* bike = linkToBike.get();
    if (!bike || bike->bikeSpeed <= kMinimumSpeed) return;
    if (const WheelCollider* rear = bike->coll_rearWheel.get(); rear && rear->sidewaysFriction.stiffness < kSkiddingSideStiffness)
        mark(*rear, kRearMarkScale);
    if (const WheelCollider* front = bike->coll_frontWheel.get(); front && front->brakeTorque >= bike->frontBrakePower)
        mark(*front, kFrontMarkScale);
}

void skidMarks::mark(const WheelCollider& wheel, float scale) {
    if (!wheel.getGroundHit(hit)) return;
    skidMarkPos = hit.point + glm::vec3(0.0f, 0.02f, 0.0f);
    // The first mark of a bicycle only records where it would go. Both wheels share the last
    // position, so a front mark in the same step looks back at the rear one.
    if (lastSkidMarkPos != glm::vec3(0.0f) && skidMarkDecal) {
        relativePos = lastSkidMarkPos - skidMarkPos;
        GameObject& copy = instantiate(*skidMarkDecal, skidMarkPos, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        copy.transform().lookAt(skidMarkPos + relativePos);
        copy.transform().setLocalScale(glm::vec3(scale));
        rotationToLastSkidmark = copy.transform().rotation();
    }
    lastSkidMarkPos = skidMarkPos;
}

} // namespace vd
