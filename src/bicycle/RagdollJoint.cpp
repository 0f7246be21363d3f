#include "bicycle/RagdollJoint.h"

#include "platform/core/GameObject.h"

#include <algorithm>

namespace vd {

RagdollJoint& RagdollJoint::connect(Rigidbody& child, Rigidbody& parent, glm::vec3 worldJoint) {
    RagdollJoint& joint = child.gameObject().addComponent<RagdollJoint>();
    joint.body = &child;
    joint.connectedBody = &parent;
    joint.anchor = child.transform().inverseTransformPoint(worldJoint);
    joint.connectedAnchor = parent.transform().inverseTransformPoint(worldJoint);
    joint.restRotation = glm::inverse(parent.transform().rotation()) * child.transform().rotation();
    return joint;
}

void RagdollJoint::fixedUpdate() {
    Rigidbody* a = body.get();
    Rigidbody* b = connectedBody.get();
    if (!a || !b) return;

    // Anchors together: a spring tuned to the mass the two anchor points really meet (a push at a
    // limb's end turns it as much as it moves it), so the explicit step stays stable.
    const glm::vec3 pa = a->transform().transformPoint(anchor);
    const glm::vec3 pb = b->transform().transformPoint(connectedAnchor);
    float reducedMass = a->mass * b->mass / (a->mass + b->mass);
    for (const glm::vec3 axis : {glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, 1)}) {
        const float ma = a->effectiveMassAt(pa, axis), mb = b->effectiveMassAt(pb, axis);
        reducedMass = std::min(reducedMass, ma * mb / (ma + mb));
    }
    const float k = reducedMass * kPullRate * kPullRate;
    const float c = 2.0f * kPullDamping * reducedMass * kPullRate;
    const glm::vec3 pull = k * (pb - pa) + c * (b->getPointVelocity(pb) - a->getPointVelocity(pa));
    a->addForceAtPosition(pull, pa);
    b->addForceAtPosition(-pull, pb);

    // Back toward the resting angle, weakly: a spring of its own frequency on each of the piece's
    // principal axes, so a thin limb's spin about its length is damped as gently as its swing.
    const glm::quat wanted = b->transform().rotation() * restRotation;
    const glm::quat rotation = a->transform().rotation();
    glm::quat error = wanted * glm::inverse(rotation);
    if (error.w < 0.0f) error = -error; // the short way round
    const float angle = 2.0f * std::acos(glm::clamp(error.w, -1.0f, 1.0f));
    const glm::vec3 turn = angle > 1e-4f ? glm::axis(error) * angle : glm::vec3(0.0f);
    const glm::quat toLocal = glm::inverse(rotation);
    const glm::vec3 spin = toLocal * (a->angularVelocity() - b->angularVelocity());
    const glm::vec3 local = a->inertiaTensor() * (kBendRate * kBendRate * (toLocal * turn) - 2.0f * kBendDamping * kBendRate * spin);
    const glm::vec3 bend = rotation * local;
    a->addTorque(bend);
    b->addTorque(-bend);
}

} // namespace vd
