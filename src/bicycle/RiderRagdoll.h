#pragma once
// The rag-doll copy of a rider ("char_ragDoll"): the rider's skeleton on eleven physics pieces
// (hips, chest, head, upper and lower arms and legs) held by soft joints. It takes the pose its
// bones have when it starts, so a crash carries the riding pose into the fall, and its bones
// follow the pieces every frame.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Template.h"
#include "platform/physics/Rigidbody.h"

#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace vd {

class RiderRagdoll : public Component {
public:
    // Rag-doll pieces collide with the world but not with each other.
    static constexpr int kLayer = 9;

    glm::vec3 initialVelocity{0.0f}; // m/s: the pieces fly on with the bicycle's speed

    // One per posed bone, in RiderBones::kPosed order, once started.
    const std::vector<ObjectRef<Rigidbody>>& pieces() const { return pieces_; }

protected:
    void start() override;
    void lateUpdate() override;

private:
    std::vector<ObjectRef<Rigidbody>> pieces_;
    std::vector<ObjectRef<GameObject>> bones_;
};

// Builds a rider's skeleton and the rag doll that drives it, under a root named "char_ragDoll".
std::shared_ptr<const Template> riderRagdollTemplate();

} // namespace vd
