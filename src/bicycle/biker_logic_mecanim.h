#pragma once
// The rider's animation logic: leans and moves the rider along the bicycle from the hub, eases
// back when the inputs let go, puts a foot down when the bicycle stops upright, pedals backwards
// while it reverses, holds hands and feet on the bars and pedals, plays the stunt clips, and
// swaps the rider for a rag doll when the bicycle is crashed.
#include "bicycle/RiderClipPlayer.h"
#include "bicycle/controlHub.h"
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Template.h"

#include <memory>
#include <string_view>

namespace vd {

class bicycle_code;

class biker_logic_mecanim : public Component, public AnimatorIKReceiver, public RiderClipPlayer {
public:
    // Scene-set.
    ObjectRef<Animator> myAnimator;
    int IK_rightWeight = 1;          // right hand goal weight
    int IK_leftWeight = 1;           // left hand goal weight
    float IK_rightLegWeight = 1.0f;  // right foot goal weight
    int IK_leftLegWeight = 1;        // left foot goal weight
    ObjectRef<GameObject> lookPoint, camPoint;
    ObjectRef<GameObject> IK_rightHandTarget, IK_leftHandTarget, IK_rightLegTarget, IK_leftLegTarget;
    std::shared_ptr<const Template> ragDoll; // "char_ragDoll"
    ObjectRef<GameObject> fakeCharPhysJoint; // the rider copies its pitch and yaw; without it nothing runs
    ObjectRef<GameObject> bikeRideOn;        // "rigid_bike" marks a ridable bicycle
    ObjectRef<GameObject> ctrlHub;
    ObjectRef<controlHub> outsideControls;
    bool Ai = false; // keep the hub the template gave instead of looking up "gameScenario"

    // State.
    float bikerLeanAngle = 0.0f; // "lean": -1 left .. 1 right
    float bikerMoveAlong = 0.0f; // "moveAlong": -1 back .. 1 forward
    float reverseSpeed = 0.0f;   // "reverseSpeed"
    ObjectRef<bicycle_code> bikeStatusCrashed;
    bool ragdollLaunched = false;

    static constexpr float kStopSpeed = 5.0f;      // km/h under which the foot comes down
    static constexpr float kLookAtWeight = 0.35f;

    void Init();
    // Plays a stunt clip: "bannyhope", "manual", "backflip360", "rightflip180".
    void PlayA(std::string_view stunt) override;
    void bikerComeback();
    void createRagDoll();

    void onAnimatorIK(int layerIndex) override;

    // The rag doll out now, if any.
    GameObject* ragdollCopy() const { return ragdollCopy_.get(); }

protected:
    void start() override { Init(); }
    void update() override;

private:
    void setHipsShown(bool shown);
    void stopPose();

    ObjectRef<GameObject> ragdollCopy_;
};

} // namespace vd
