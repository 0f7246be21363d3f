/*
 * Assembles a rider on its bicycle: it creates the helper objects under the bicycle, adds the
 * animator with its controller and avatar, then hands the mounts to the rider's logic component.
 */
#include "bicycle/RiderRig.h"

#include "bicycle/RiderAnimations.h"
#include "bicycle/RiderRagdoll.h"
#include "bicycle/RiderSkeleton.h"
#include "bicycle/biker_logic_mecanim.h"
#include "platform/core/GameObject.h"

namespace vd {
namespace {

constexpr glm::vec3 kLookAhead{0.0f, 1.2f, 6.0f}; // m ahead of the bicycle, about eye height

// Passes null through, so a mount that was not given stays an empty target.
GameObject* objectOf(Transform* t) { return t ? &t->gameObject() : nullptr; }

} // namespace

// `mounts.bike` must be set; the other mounts may be null.
biker_logic_mecanim& rigRider(GameObject& rider, const RiderMounts& mounts) {
    Transform& bike = mounts.bike->transform();

    // The rider takes its pitch and yaw from this joint, which sits still where the rider sits.
    GameObject& joint = createGameObject("char_joint", &bike);
    // Converts the rider's present world position into the bicycle's space, so the rider must be
    // in its place before this call.
    joint.transform().setLocalPosition(bike.inverseTransformPoint(rider.transform().position()));

    GameObject* look = objectOf(mounts.camPoint);
    if (!look) {
        look = &createGameObject("char_lookPoint", &bike);
        look->transform().setLocalPosition(kLookAhead);
    }

    Animator& animator = rider.addComponent<Animator>();
    animator.controller = riderAnimatorController();
    animator.avatar = riderAvatar();

    biker_logic_mecanim& logic = rider.addComponent<biker_logic_mecanim>();
    logic.IK_leftHandTarget = objectOf(mounts.leftGrip);
    logic.IK_rightHandTarget = objectOf(mounts.rightGrip);
    logic.IK_leftLegTarget = objectOf(mounts.leftPedal);
    logic.IK_rightLegTarget = objectOf(mounts.rightPedal);
    logic.camPoint = look;
    logic.ragDoll = riderRagdollTemplate();
    logic.fakeCharPhysJoint = &joint;
    logic.bikeRideOn = mounts.bike;
    // An AI rider gets its hub here; for a player both hub fields are left alone.
    if (mounts.aiHub) {
        logic.Ai = true;
        logic.outsideControls = mounts.aiHub;
        logic.ctrlHub = &mounts.aiHub->gameObject();
    }
    return logic;
}

} // namespace vd
