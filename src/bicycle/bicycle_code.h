#pragma once
// One bicycle's physics: turns its control hub into rear-wheel drive, front and rear braking,
// speed-limited steering and, above all, a centre of mass that moves every step (forward when
// braking, down when pedalling hard, with the rider's weight). It also sets drag and side grip
// from speed and controls, places the visible wheels and suspension, keeps `bikeSpeed` (km/h),
// and does the restart, brake-to-reverse and reverse drive. It applies no balancing torque:
// the low centre of mass is what keeps the bicycle up.
#include "bicycle/controlHub.h"
#include "platform/core/AnimationCurve.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Color.h"

namespace vd {

class Rigidbody;
class WheelCollider;
class pedalControls;

class bicycle_code : public Component {
public:
    // Template inputs.
    ObjectRef<WheelCollider> coll_frontWheel, coll_rearWheel; // on "coll_front_wheel" / "coll_rear_wheel"
    ObjectRef<GameObject> meshFrontWheel, meshRearWheel;      // each its collider's first child
    ObjectRef<GameObject> CoM;            // centre-of-mass marker, a direct child of the bicycle
    float normalCoM = -0.5f;              // m, the marker's normal local y
    ObjectRef<GameObject> rearPendulumn;  // rear swing arm, optional: switches the rear wheel's placement
    ObjectRef<GameObject> steeringWheel;  // handlebar
    ObjectRef<GameObject> suspensionFront_down; // lower fork
    AnimationCurve wheelbarRestrictCurve{{{0.0f, 20.0f}, {100.0f, 1.0f}}}; // max steer (degrees) by km/h
    float frontBrakePower = 100.0f;       // ×30 at start: N·m of front brake
    float LegsPower = 10.0f;              // ×20 at start: N·m of pedalling
    AnimationCurve pedalPowerCurve{{{0.0f, 1.0f}}}; // share of LegsPower the legs give by km/h (flat: all of it)
    float airRes = 1.0f;                  // air-drag factor
    ObjectRef<GameObject> Pedalssound;    // shown while pedalling
    bool isAi = false;                    // fed by the AI through the hub its template gives
    bool isFrontWheelInAir = true;        // kept by the wheel placement
    bool forgeBlocked = true;             // the fork spring is to restart from zero
    bool crashed = false;

    // State.
    ObjectRef<controlHub> outsideControls;
    ObjectRef<GameObject> ctrlHub;
    ObjectRef<Rigidbody> m_rigidbody;
    ObjectRef<pedalControls> linkToStunt;
    ObjectRef<GameObject> pedals;
    float bikeSpeed = 0.0f;               // km/h, rounded to the tenth (half to even), never negative
    bool isReverseOn = false;
    int direction = 1;                    // +1 forward, -1 reversing
    float tmpMassShift = 0.0f;            // m, fore-aft centre-of-mass offset from the rider's weight
    float stiffPowerGain = 0.0f;          // side grip lost to the rear (skid) brake
    float tempMaxWheelAngle = 0.0f;       // degrees
    float baseDistance = 0.0f;            // m, wheelbase
    int normalFrontSuspSpring = 0, normalRearSuspSpring = 0; // N/m as authored
    float frontWheelAPD = 0.0f;           // m, front force application point as authored
    bool rearPend = false;
    glm::vec3 wheelCCenter{0.0f};
    RaycastHit hit;
    // The colour indicator the wheel meshes show: black, green while driven, red while braking.
    Color meshFrontWheelColor{0, 0, 0, 1}, meshRearWheelColor{0, 0, 0, 1};

    // Operations.
    void ApplyLocalPositionToVisuals(WheelCollider& collider);
    void RearSuspensionRestoration();
    void FrontSuspensionRestoration(int sprWeakness);
    // The restart key's: the rider back on, the bicycle upright and still, here or at the fixed
    // start point.
    void restart(bool toStartPoint);

    // km/h rounded to the tenth, halves to the even tenth.
    static float roundSpeed(float kmh);

    static constexpr glm::vec3 kFullRestartPoint{0.0f, 1.0f, -11.0f};
    static constexpr float kHardPedallingSpring = 200000.0f; // N/m on the rear while pedalling flat out

protected:
    void start() override;
    void fixedUpdate() override;

private:
    // Places the visible wheels (in undrawn frames only the front wheel's ground test).
    void placeVisuals();
    void placeWheel(WheelCollider& collider, bool drawn);
    void placeSuspension(); // the swing arm and the lower fork, after the wheels
    // Whether this frame is drawn: visual-only work (wheels, swing arm, fork) waits for one.
    static bool framesAreDrawn();
    void pedal(float V);
    void frontBrake(float V, bool rearBrakeOn);
    void rearBrake(bool rearBrakeOn);
    void applyCentreOfMass();
    void setWheelTorques(float motor, float brake);
    bool stuntHolds() const;
};

} // namespace vd
