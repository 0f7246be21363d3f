#include "bicycle/RiderRagdoll.h"

#include "bicycle/BicycleTemplates.h"
#include "bicycle/RagdollJoint.h"
#include "bicycle/RiderSkeleton.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PrimitiveColliders.h"

#include <array>

namespace vd {
namespace {

// A capsule in the bone's own space, its mass, and the piece it hangs from (index into kPosed).
struct PieceSpec {
    glm::vec3 center;
    int axis; // 0 x, 1 y, 2 z
    float height, radius; // m, end to end
    float mass;           // kg
    int parent;
};

// About 70 kg in all. Arms lie along x in the rest pose, the spine and legs along y.
constexpr std::array<PieceSpec, 11> kPieces{{
    {{0.0f, 0.1f, 0.0f}, 1, 0.38f, 0.13f, 12.0f, -1},    // Hips, up over the belly
    {{0.0f, 0.05f, 0.0f}, 1, 0.5f, 0.14f, 20.0f, 0},     // Chest
    {{0.0f, 0.12f, 0.0f}, 1, 0.26f, 0.11f, 5.0f, 1},     // Head
    {{-0.14f, 0.0f, 0.0f}, 0, 0.36f, 0.05f, 2.5f, 1},    // lArm
    {{-0.14f, 0.0f, 0.0f}, 0, 0.36f, 0.045f, 1.5f, 3},   // lForearm
    {{0.14f, 0.0f, 0.0f}, 0, 0.36f, 0.05f, 2.5f, 1},     // rArm
    {{0.14f, 0.0f, 0.0f}, 0, 0.36f, 0.045f, 1.5f, 5},    // rForearm
    {{0.0f, -0.215f, 0.0f}, 1, 0.5f, 0.07f, 8.0f, 0},    // lUpperLeg
    {{0.0f, -0.24f, 0.0f}, 1, 0.56f, 0.055f, 4.0f, 7},   // lLeg
    {{0.0f, -0.215f, 0.0f}, 1, 0.5f, 0.07f, 8.0f, 0},    // rUpperLeg
    {{0.0f, -0.24f, 0.0f}, 1, 0.56f, 0.055f, 4.0f, 9},   // rLeg
}};

} // namespace

void RiderRagdoll::start() {
    Physics::ignoreLayerCollision(kLayer, kLayer);
    Physics::ignoreLayerCollision(kLayer, kBicycleLayer); // born astride the frame
    pieces_.clear();
    bones_.clear();
    for (std::size_t i = 0; i < kPieces.size(); ++i) {
        const PieceSpec& setup = kPieces[i];
        Transform* bone = transform().find(RiderBones::kPosed[i]);
        if (!bone) return; // not a rider skeleton
        GameObject& piece = createGameObject(std::string("piece_") + bone->gameObject().name(), &transform());
        piece.setLayer(kLayer);
        piece.transform().setPositionAndRotation(bone->position(), bone->rotation());
        auto& capsule = piece.addComponent<CapsuleCollider>();
        capsule.setCenter(setup.center);
        capsule.setDirection(setup.axis);
        capsule.setHeight(setup.height);
        capsule.setRadius(setup.radius);
        auto& body = piece.addComponent<Rigidbody>();
        body.mass = setup.mass;
        body.drag = 0.02f;
        body.angularDrag = 0.3f;
        body.maxAngularVelocity = 20.0f; // a tumbling limb spins faster than a bicycle
        body.setVelocity(initialVelocity);
        if (setup.parent >= 0) RagdollJoint::connect(body, *pieces_[static_cast<std::size_t>(setup.parent)], bone->position());
        pieces_.emplace_back(&body);
        bones_.emplace_back(&bone->gameObject());
    }
}

void RiderRagdoll::lateUpdate() {
    // Parents first, so each bone lands where its own piece is.
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        Rigidbody* piece = pieces_[i].get();
        GameObject* bone = bones_[i].get();
        if (piece && bone) bone->transform().setPositionAndRotation(piece->transform().position(), piece->transform().rotation());
    }
}

std::shared_ptr<const Template> riderRagdollTemplate() {
    static const auto ragdoll = std::make_shared<const Template>(Template{"char_ragDoll", [](GameObject& root) {
        buildRiderSkeleton(root);
        root.addComponent<RiderRagdoll>();
    }});
    return ragdoll;
}

} // namespace vd
