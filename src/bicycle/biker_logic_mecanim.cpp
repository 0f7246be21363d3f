/*
 * Turns the hub's inputs and the bicycle's state into the rider's animator parameters, layer
 * weights and limb goals. While the joint exists, update copies its pitch and yaw, pulls lean and
 * weight toward the inputs, removes or creates the rag doll, then sets the stopping pose, whose
 * foot weights onAnimatorIK applies. Init links the animator, hub and bicycle, and steps that need
 * a missing one are skipped. ragdollLaunched ties the crash and restart paths together: while it
 * is set, no second rag doll is made.
 */
#include "bicycle/biker_logic_mecanim.h"

#include "bicycle/BicycleTemplates.h"
#include "bicycle/CrashSensor.h"
#include "bicycle/PlayerHub.h"
#include "bicycle/RiderAnimations.h"
#include "bicycle/RiderArt.h"
#include "bicycle/RiderRagdoll.h"
#include "bicycle/RiderSkeleton.h"
#include "bicycle/bicycle_code.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <array>

namespace vd {
namespace {

// Gates two steps: for a bicycle of another name, update makes no rag doll and createRagDoll
// leaves the crash state alone.
constexpr const char* kRidableBikeName = "rigid_bike";

// Eases `value` toward the input at `rate` while the input pulls its way: toward -1 for a
// negative input, +1 for a positive one, stopping at the input's own value.
bool pullToward(float& value, float input, float rate) {
    // With a rate of 0.16, a value of 0 goes to -0.16 for an input of -1, but stops at -0.1 for an
    // input of -0.1. A value already beyond the input, such as -0.8 for -0.5, lands on the input
    // at once. True means the input is pulling, even if the value already rests on it.
    if (input < 0.0f && value > -1.0f) {
        value = std::max(value - rate, input);
        return true;
    }
    if (input > 0.0f && value < 1.0f) {
        value = std::min(value + rate, input);
        return true;
    }
    return false;
}

// One easing step back toward 0 from either side; a value within a step of 0 swings across
// and back within the same call.
bool easeBack(float& value, float rate) {
    bool changed = false;
    if (value > 0.0f) {
        value -= rate;
        changed = true;
    }
    if (value < 0.0f) {
        value += rate;
        changed = true;
    }
    return changed;
}

// Angles are compared on a 0..360 scale, so a lean of -10 degrees arrives as 350 and passes by the
// second test.
bool upright(float roll) { return roll <= 15.0f || roll >= 345.0f; }
bool level(float pitch) { return pitch <= 10.0f || pitch >= 350.0f; }

} // namespace

// Runs at start, and again from onAnimatorIK for as long as no animator is found.
void biker_logic_mecanim::Init() {
    if (!Ai) linkPlayerHub(ctrlHub, outsideControls, "biker_logic_mecanim");
    myAnimator = gameObject().getComponent<Animator>();
    lookPoint = camPoint;
    bikeStatusCrashed = bikeRideOn ? bikeRideOn->getComponent<bicycle_code>() : nullptr;
    if (myAnimator) myAnimator->setLayerWeight(RiderLayers::BackPedal, 0.0f);
}

void biker_logic_mecanim::PlayA(std::string_view stunt) {
    Animator* animator = myAnimator.get();
    if (!animator) return;
    // The one stunt whose trigger is spelled differently from its name; the others pass through
    // unchanged, and an unknown name does nothing.
    if (stunt == "bannyhope") animator->setTrigger("bunnyHop");
    else if (stunt == "manual" || stunt == "backflip360" || stunt == "rightflip180") animator->setTrigger(stunt);
}

void biker_logic_mecanim::update() {
    GameObject* joint = fakeCharPhysJoint.get();
    if (!joint) return;
    Animator* animator = myAnimator.get();
    const controlHub* hub = outsideControls.get();
    const float dt = Time::deltaTime();

    const glm::vec3 jointAngles = joint->transform().localEulerAngles();
    transform().setLocalEulerAngles({jointAngles.x, jointAngles.y, transform().localEulerAngles().z});

    if (hub && animator) {
        // Steering and the rider's weight both lean and move the rider, each at its own rate.
        if (pullToward(bikerLeanAngle, hub->Horizontal, 8.0f * dt)) animator->setFloat("lean", bikerLeanAngle);
        if (pullToward(bikerMoveAlong, hub->Vertical, 3.0f * dt)) animator->setFloat("moveAlong", bikerMoveAlong);
        // Works on the lean the steering has just changed, so the two add up or oppose each other.
        // At dt 0.02, from 0, full steering gives 0.16; a full weight shift the same way makes it
        // 0.28, the opposite way 0.04.
        if (pullToward(bikerLeanAngle, hub->HorizontalMassShift, 6.0f * dt)) animator->setFloat("lean", bikerLeanAngle);
        if (pullToward(bikerMoveAlong, hub->VerticalMassShift, 3.0f * dt)) animator->setFloat("moveAlong", bikerMoveAlong);
    }

    // The restart brings the rider back; so does a bicycle that is no longer crashed, in case the
    // restart was too short for this frame to see it.
    const bicycle_code* bike = bikeStatusCrashed.get();
    if ((hub && hub->restartBike) || (ragdollLaunched && bike && !bike->crashed)) {
        if (GameObject* copy = ragdollCopy_.get()) destroy(copy);
        ragdollCopy_.reset();
        setHipsShown(true);
        ragdollLaunched = false;
    }

    // The pulls above need a nonzero input and this needs both inputs of an axis at 0, so an axis
    // is never pulled and eased in the same frame.
    bikerComeback();

    // A crash lasts many frames; the flag keeps the later ones from adding more rag dolls.
    if (bikeRideOn && bikeRideOn->name() == kRidableBikeName && bike && bike->crashed && !ragdollLaunched) createRagDoll();

    lookPoint = camPoint;
    stopPose();
}

void biker_logic_mecanim::bikerComeback() {
    const controlHub* hub = outsideControls.get();
    Animator* animator = myAnimator.get();
    if (!hub || !animator) return;
    const float dt = Time::deltaTime();
    // Both sources must be exactly 0, or the easing would fight the pull. Lean returns from full
    // in about 1/6 s, the slower weight shift in about 1/2 s.
    if (hub->Horizontal == 0.0f && hub->HorizontalMassShift == 0.0f && easeBack(bikerLeanAngle, 6.0f * dt))
        animator->setFloat("lean", bikerLeanAngle);
    if (hub->Vertical == 0.0f && hub->VerticalMassShift == 0.0f && easeBack(bikerMoveAlong, 2.0f * dt))
        animator->setFloat("moveAlong", bikerMoveAlong);
}

void biker_logic_mecanim::stopPose() {
    Animator* animator = myAnimator.get();
    const bicycle_code* bike = bikeStatusCrashed.get();
    const Rigidbody* body = bikeRideOn ? bikeRideOn->getComponent<Rigidbody>() : nullptr;
    if (!animator || !bike || !body) return;

    // The factor 3.6 turns m/s into km/h, the unit of kStopSpeed.
    const float sp = bicycle_code::roundSpeed(glm::length(body->velocity()) * 3.6f);
    float w = 0.0f;
    if (sp <= kStopSpeed && !bike->isReverseOn) {
        animator->setFloat("reverseSpeed", 0.0f);
        const glm::vec3 angles = bikeRideOn->transform().localEulerAngles();
        // A bicycle lying down or on a steep slope gets no foot down; the layer and foot goal keep
        // their last weights. At 2 km/h on level ground the weight is (5 - 2) / 5 = 0.6.
        if (upright(angles.z) && level(angles.x)) {
            // The foot comes down as the bicycle slows from 5 km/h to a stop.
            w = (kStopSpeed - sp) / kStopSpeed;
            animator->setLayerWeight(RiderLayers::FootDown, w);
            IK_rightLegWeight = 0.0f;
        }
    }
    // w is still 0 here, since the branch that raises it needs reverse off, so this lifts the
    // planted foot. Both foot goals are released so that the clip can move the legs.
    if (sp <= kStopSpeed && bike->isReverseOn) {
        animator->setLayerWeight(RiderLayers::FootDown, w);
        animator->setLayerWeight(RiderLayers::BackPedal, 1.0f);
        IK_rightLegWeight = 0.0f;
        IK_leftLegWeight = 0;
        animator->setFloat("reverseSpeed", bike->bikeSpeed / 3.0f);
        // The whole animator plays at the bicycle's pace: 1.5 km/h gives half speed, 3 km/h or
        // more gives normal speed, and standing still freezes it.
        reverseSpeed = std::min(bike->bikeSpeed / 3.0f, 1.0f);
        animator->speed = reverseSpeed;
        return;
    }
    // Riding on restores what the slow branches changed: layers off, normal playback, both feet
    // held to their targets.
    if (sp > kStopSpeed) {
        animator->setFloat("reverseSpeed", 0.0f);
        animator->setLayerWeight(RiderLayers::FootDown, w);
        animator->setLayerWeight(RiderLayers::BackPedal, 0.0f);
        animator->speed = 1.0f;
        IK_rightLegWeight = 1.0f;
        IK_leftLegWeight = 1;
    }
}

void biker_logic_mecanim::onAnimatorIK(int) {
    Animator* animator = myAnimator.get();
    if (!animator) {
        Init();
        return;
    }
    const auto goal = [animator](AvatarIKGoal which, const ObjectRef<GameObject>& target, float weight) {
        const GameObject* t = target.get();
        // A limb without a target is skipped, so its goal and weights are left as they were.
        if (!t) return;
        animator->setIKPositionWeight(which, weight);
        animator->setIKRotationWeight(which, weight);
        animator->setIKPosition(which, t->transform().position());
        animator->setIKRotation(which, t->transform().rotation());
    };
    goal(AvatarIKGoal::RightHand, IK_rightHandTarget, static_cast<float>(IK_rightWeight));
    goal(AvatarIKGoal::LeftHand, IK_leftHandTarget, static_cast<float>(IK_leftWeight));
    goal(AvatarIKGoal::RightFoot, IK_rightLegTarget, IK_rightLegWeight);
    goal(AvatarIKGoal::LeftFoot, IK_leftLegTarget, static_cast<float>(IK_leftLegWeight));
    if (const GameObject* look = lookPoint.get()) {
        animator->setLookAtWeight(kLookAtWeight);
        animator->setLookAtPosition(look->transform().position());
    }
}

void biker_logic_mecanim::setHipsShown(bool shown) {
    if (Transform* hips = transform().find(RiderBones::Hips)) hips->gameObject().setActive(shown);
    // The bicycle's box for its rider goes and comes back with the rider, so a rag doll is not
    // born inside it.
    if (GameObject* bike = bikeRideOn.get())
        if (Transform* box = bike->transform().find(BicycleParts::RiderCollider)) box->gameObject().setActive(shown);
}

void biker_logic_mecanim::createRagDoll() {
    if (ragdollLaunched) return;
    // The bones' pose now (hips included: the find looks through hidden objects by path); a run
    // that draws nothing poses them only here.
    if (Animator* animator = myAnimator.get()) animator->poseIfStale();
    // Copied out by bone path before the hips are hidden, then written to the same paths in the
    // copy, so the rag doll starts in the rider's pose instead of its template's.
    std::array<glm::quat, RiderBones::kPosed.size()> pose{};
    for (std::size_t i = 0; i < pose.size(); ++i)
        if (const Transform* bone = transform().find(RiderBones::kPosed[i])) pose[i] = bone->localRotation();
    setHipsShown(false);

    if (ragDoll) {
        GameObject& copy = instantiate(*ragDoll, transform().position(), transform().rotation());
        copy.setName(ragDoll->name + "(Clone)");
        for (std::size_t i = 0; i < pose.size(); ++i)
            if (Transform* bone = copy.transform().find(RiderBones::kPosed[i])) bone->setLocalRotation(pose[i]);
        const Rigidbody* body = bikeRideOn ? bikeRideOn->getComponent<Rigidbody>() : nullptr;
        // Hands over the bicycle's velocity, so the rag doll carries on with the ride's momentum.
        if (auto* ragdoll = copy.getComponent<RiderRagdoll>(); ragdoll && body) ragdoll->initialVelocity = body->velocity();
        copyRiderLook(gameObject(), copy);
        ragdollCopy_ = &copy;
    }
    // Set even without a template: the rider is then hidden with no rag doll, until the restart
    // shows the hips again.
    ragdollLaunched = true;

    bicycle_code* bike = bikeStatusCrashed.get();
    // Matters when this is called directly; from update the bicycle is already crashed. Without
    // the mark, the next update would see a launched rag doll on an uncrashed bicycle and take it
    // away.
    if (bikeRideOn && bikeRideOn->name() == kRidableBikeName && bike && !bike->crashed) {
        bike->crashed = true;
        if (auto* body = bikeRideOn->getComponent<Rigidbody>()) body->setCenterOfMass(CrashSensor::kRiderlessCentreOfMass);
    }
}

} // namespace vd
