#pragma once
// A soft ball joint between two rag-doll pieces: each physics step a stiff, well-damped spring
// pulls the two anchor points together, and a weak one turns the piece back toward its resting
// angle on its parent, so limbs flop without folding through each other.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/physics/Rigidbody.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace vd {

class RagdollJoint : public Component {
public:
    ObjectRef<Rigidbody> body;          // this piece
    ObjectRef<Rigidbody> connectedBody; // its parent piece
    glm::vec3 anchor{0.0f};             // the joint in this piece's space
    glm::vec3 connectedAnchor{0.0f};    // the same point in the parent's space
    glm::quat restRotation{1.0f, 0.0f, 0.0f, 0.0f}; // this piece relative to its parent at rest

    static constexpr float kPullRate = 35.0f;    // rad/s natural frequency of the anchor spring
    static constexpr float kPullDamping = 0.7f;  // of critical
    static constexpr float kBendRate = 5.0f;     // rad/s natural frequency of the angle spring
    static constexpr float kBendDamping = 0.5f;  // of critical

    // Connects `child` to `parent` where they meet at `worldJoint`, at their present angle.
    static RagdollJoint& connect(Rigidbody& child, Rigidbody& parent, glm::vec3 worldJoint);

protected:
    void fixedUpdate() override;
};

} // namespace vd
