/*
 * Runs the bicycle's physics step: it reads the control hub, then sets wheel torques, steering,
 * drag, tyre grip and the centre of mass. The CoM marker is the shared state: pedalling, braking,
 * weight shifts and coasting each move it, and the body follows only when applyCentreOfMass copies
 * it over. The order within a step matters, because later stages overwrite torques and marker
 * positions left by earlier ones. Startup scales the power settings and records the authored
 * suspension values that the restoration methods return to.
 */
#include "bicycle/bicycle_code.h"

#include "bicycle/PlayerHub.h"
#include "bicycle/pedalControls.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>

namespace vd {
namespace {

constexpr Color kBlack{0, 0, 0, 1}, kGreen{0, 1, 0, 1}, kRed{1, 0, 0, 1};

// Depth-first: a child is tested before its own descendants, and the root itself is not tested.
// Returns null when nothing matches.
GameObject* findDescendant(Transform& root, std::string_view name) {
    for (Transform* child : root.children()) {
        if (child->gameObject().name() == name) return &child->gameObject();
        if (GameObject* deeper = findDescendant(*child, name)) return deeper;
    }
    return nullptr;
}

// Roll or pitch within `limit` degrees of level, in the [0, 360) convention.
bool near0(float degrees, float limit) { return degrees < limit || degrees > 360.0f - limit; }

} // namespace

// Speeds below 0.05 km/h become exactly 0, which the standstill test in fixedUpdate relies on.
float bicycle_code::roundSpeed(float kmh) { return static_cast<float>(std::nearbyint(static_cast<double>(kmh) * 10.0) / 10.0); }

void bicycle_code::start() {
    rearPend = static_cast<bool>(rearPendulumn);
    if (coll_frontWheel) frontWheelAPD = coll_frontWheel->forceAppPointDistance;
    if (!isAi) linkPlayerHub(ctrlHub, outsideControls, "bicycle_code");
    // Each bicycle carries its own crank; a lookup across the scene would find another rider's.
    pedals = findDescendant(transform(), "bicycle_pedals");
    if (!pedals) pedals = GameObject::find("bicycle_pedals");
    linkToStunt = pedals ? pedals->getComponent<pedalControls>() : nullptr;

    m_rigidbody = gameObject().getComponent<Rigidbody>();
    // Later steps dereference all four of these, so the component switches itself off if one is
    // absent.
    if (!m_rigidbody || !CoM || !coll_frontWheel || !coll_rearWheel) {
        Log::error("bicycle_code on \"", gameObject().path(), "\": needs a Rigidbody, a CoM marker and both wheel colliders");
        setEnabled(false);
        return;
    }
    // Moving the centre of mass would recompute the inertia: keep the authored one.
    const glm::vec3 inertia = m_rigidbody->inertiaTensor();
    m_rigidbody->setCenterOfMass(CoM->transform().localPosition());
    m_rigidbody->setInertiaTensor(inertia);
    m_rigidbody->interpolation = RigidbodyInterpolation::Interpolate;

    meshFrontWheelColor = meshRearWheelColor = kBlack;
    // Scaled in place, so this must run once only: the defaults become 3000 N·m of braking and 200
    // N·m of pedalling, and the methods below expect the scaled values.
    frontBrakePower *= 30.0f;
    LegsPower *= 20.0f;
    normalRearSuspSpring = static_cast<int>(coll_rearWheel->suspensionSpring.spring);
    normalFrontSuspSpring = static_cast<int>(coll_frontWheel->suspensionSpring.spring);
    baseDistance = coll_frontWheel->transform().localPosition().z - coll_rearWheel->transform().localPosition().z;

    if (meshRearWheel) {
        Transform& mesh = meshRearWheel->transform();
        mesh.setLocalPosition(mesh.localPosition() + glm::vec3(0, coll_rearWheel->suspensionDistance * -0.25f, 0));
    }
    Transform& rear = coll_rearWheel->transform();
    // Brings the wheel 5% closer to its parent's origin in height: a local y of -0.4 becomes
    // -0.38.
    rear.setLocalPosition(rear.localPosition() + glm::vec3(0, rear.localPosition().y / -20.0f, 0));
}

void bicycle_code::fixedUpdate() {
    Rigidbody* body = m_rigidbody.get();
    if (!body || !CoM || !coll_frontWheel || !coll_rearWheel) return;
    controlHub* hub = outsideControls.get();
    Transform& com = CoM->transform();

    // Comes first because it refreshes isFrontWheelInAir, which the front brake and the coasting
    // test read later in this step.
    placeVisuals();

    // Brake control: braking while rolling forward, reversing once (nearly) stopped.
    float V = hub ? hub->Vertical : 0.0f;
    if (hub && hub->isBraking) {
        // Below 1 m/s forward, the brake control turns into reverse: V becomes 1 so that pedal()
        // runs, and isReverseOn makes its torque negative. Otherwise V is -1, which frontBrake()
        // acts on. The value also goes back to the hub, where the riding sound reads it.
        const bool reverse = transform().inverseTransformDirection(body->velocity()).z < 1.0f;
        V = reverse ? 1.0f : -1.0f;
        direction = reverse ? -1 : 1;
        isReverseOn = reverse;
        hub->Vertical = V;
    } else {
        isReverseOn = false;
    }
    const bool rearBrakeOn = hub && hub->rearBrakeOn;
    const float H = hub ? hub->Horizontal : 0.0f;
    const float verticalShift = hub ? hub->VerticalMassShift : 0.0f;
    const float horizontalShift = hub ? hub->HorizontalMassShift : 0.0f;

    if (Pedalssound) Pedalssound->setActive(V > 0.0f);
    if (framesAreDrawn()) placeSuspension();
    meshFrontWheelColor = meshRearWheelColor = kBlack;

    const float speed = glm::length(body->velocity()); // m/s
    if (!crashed) {
        // At 21 m/s with airRes 1 the drag is 0.1. A crashed bicycle keeps its last values.
        body->drag = speed / 210.0f * airRes;
        body->angularDrag = speed / 20.0f + 7.0f;
    }
    bikeSpeed = roundSpeed(speed * 3.6f);
    if (hub) hub->speed = bikeSpeed; // km/h, for whoever drives through the hub (the AI, the autopilot)
    // At 36 km/h the point moves by 0.036 m, never below 0.001. rearBrake() may replace it later
    // in the step.
    coll_frontWheel->forceAppPointDistance = std::max(frontWheelAPD - bikeSpeed / 1000.0f, 0.001f);

    pedal(V);
    frontBrake(V, rearBrakeOn);
    rearBrake(rearBrakeOn);

    if (!crashed && hub && hub->reverse && bikeSpeed <= 0.0f) {
        hub->reverse = false;
        isReverseOn = !isReverseOn;
    }

    // The steering limit depends on speed: the default curve gives 20 degrees at rest and 1 degree
    // at 100 km/h, and H takes a share of it.
    tempMaxWheelAngle = wheelbarRestrictCurve.evaluate(bikeSpeed);
    if (!crashed && H != 0.0f) {
        coll_frontWheel->steerAngle = tempMaxWheelAngle * H;
        if (steeringWheel)
            steeringWheel->transform().setRotation(coll_frontWheel->transform().rotation() *
                                                   quatFromEuler({0.0f, coll_frontWheel->steerAngle, 0.0f}));
    } else {
        coll_frontWheel->steerAngle = 0.0f;
    }

    if (verticalShift != 0.0f) {
        // A full shift of 1 moves the marker 0.08 m. The member keeps the offset so that
        // pedalling, braking and coasting can build on it.
        tmpMassShift = verticalShift / 12.5f;
        glm::vec3 c = com.localPosition();
        c.z = tmpMassShift;
        com.setLocalPosition(c);
        applyCentreOfMass();
    }
    if (horizontalShift != 0.0f) {
        glm::vec3 c = com.localPosition();
        c.x = horizontalShift / 40.0f;
        com.setLocalPosition(c);
        applyCentreOfMass();
    }

    // Coasting: centre of mass back to normal, no torque at all.
    if ((!crashed && V == 0.0f && !rearBrakeOn && !stuntHolds()) || (V < 0.0f && isFrontWheelInAir)) {
        com.setLocalPosition({com.localPosition().x, normalCoM, tmpMassShift});
        setWheelTorques(0.0f, 0.0f);
        applyCentreOfMass();
    }
    // Re-centring once the rider's weight and the hard pedalling are off (applied next step).
    if (verticalShift == 0.0f && V >= 0.0f && V <= 0.9f && !rearBrakeOn && !stuntHolds()) {
        com.setLocalPosition({com.localPosition().x, com.localPosition().y, 0.0f});
        tmpMassShift = 0.0f;
    }
    if (horizontalShift == 0.0f && V <= 0.0f && !rearBrakeOn)
        com.setLocalPosition({0.0f, com.localPosition().y, com.localPosition().z});

    // Placed after the controls so that its cleared torques and centred mass are what this step
    // leaves behind.
    if (hub && hub->restartBike) restart(hub->fullRestartBike);
    // pedal() skips a crashed bicycle, so without this the last drive torque would go on turning
    // the wheel.
    if (crashed) coll_rearWheel->motorTorque = 0.0f;
}

void bicycle_code::pedal(float V) {
    Transform& com = CoM->transform();
    if (!crashed && V > 0.0f) {
        // Released here because frontBrake() returns early for V >= 0 without touching the brake
        // torque.
        coll_frontWheel->brakeTorque = 0.0f;
        if (isReverseOn) {
            // Backwards, fading out near LegsPower × V ÷ 100 km/h. The fade counts reverse speed
            // only: still rolling forward, it would push the bicycle on instead of stopping it.
            const bool rollingBack = transform().inverseTransformDirection(m_rigidbody->velocity()).z < 0.0f;
            // With LegsPower at 200 and V at 1, the torque is -100 at rest, -50 at 1 km/h
            // backwards and 0 at 2 km/h.
            coll_rearWheel->motorTorque = (rollingBack ? bikeSpeed * 50.0f : 0.0f) - LegsPower * V * 0.5f;
        } else {
            coll_rearWheel->motorTorque = LegsPower * V * pedalPowerCurve.evaluate(bikeSpeed);
        }
        meshRearWheelColor = kGreen;
        com.setLocalPosition({com.localPosition().x, normalCoM, tmpMassShift});
        applyCentreOfMass();
    }
    // Overrides the torque and marker just set above. Reverse is excluded because it also arrives
    // with V at 1.
    if (!crashed && V > 0.9f && !isReverseOn) {
        // Flat out: the rider's weight drops low and forward, and the rear stiffens.
        coll_rearWheel->motorTorque = LegsPower * 1.2f * pedalPowerCurve.evaluate(bikeSpeed);
        m_rigidbody->angularDrag = 20.0f;
        const float roll = transform().localEulerAngles().z;
        float lowering = std::min(bikeSpeed / 300.0f, 0.5f);
        // Lean matters only through the sum below. At 30 km/h, lowering is 0.1: a 9 degree roll
        // adds 0.3 and leaves it there, while 15 degrees adds 0.5, passes the limit and sets
        // lowering to 0.5. Rolls of 345 and 15 degrees count alike.
        const float lean = std::min(roll < 70.0f ? roll / 30.0f : (roll > 290.0f ? (360.0f - roll) / 30.0f : 0.0f), 0.5f);
        if (lowering + lean > 0.5f) lowering = 0.5f;
        // With a 1.4 m wheelbase, y is -0.495 minus lowering and z is tmpMassShift minus 0.38. A
        // longer wheelbase makes both offsets smaller.
        com.setLocalPosition({com.localPosition().x, -(baseDistance / -2.8f + 0.995f) - lowering,
                              tmpMassShift - (baseDistance / -1.4f + 1.38f)});
        applyCentreOfMass();
        coll_rearWheel->suspensionSpring.spring = kHardPedallingSpring;
    } else {
        // Any step that is not flat out puts the authored rear spring back.
        RearSuspensionRestoration();
    }
}

void bicycle_code::frontBrake(float V, bool rearBrakeOn) {
    if (crashed || V >= 0.0f || isFrontWheelInAir) {
        FrontSuspensionRestoration(0);
        return;
    }
    Transform& com = CoM->transform();
    coll_frontWheel->brakeTorque = -(frontBrakePower * V);
    coll_rearWheel->motorTorque = 0.0f;
    glm::vec3 c = com.localPosition();
    const glm::vec3 e = transform().localEulerAngles();
    // The marker creeps each step instead of jumping: 3000 / 200000 raises it 0.015 m, so with no
    // weight shift it climbs from -0.5 to the -0.2 limit in 20 steps. Using the rear brake as well
    // slows the climb slightly.
    if (bikeSpeed > 1.0f) {
        const float skid = rearBrakeOn ? 0.0025f : 0.0f;
        c.y += frontBrakePower / 200000.0f + tmpMassShift / 50.0f - skid;
        c.z += 0.0025f;
    } else if (near0(e.z, 45.0f) && near0(e.x, 5.0f)) {
        c.y = normalCoM;
    }
    // The weight moves up and forward under braking, but never past these.
    c.y = std::min(c.y, -0.2f);
    c.z = std::min(c.z, m_rigidbody->mass / 500.0f + 0.2f);
    com.setLocalPosition(c);
    applyCentreOfMass();
    meshFrontWheelColor = kRed;
    // Makes the next FrontSuspensionRestoration call restart the spring from its argument.
    forgeBlocked = true;
}

void bicycle_code::rearBrake(bool rearBrakeOn) {
    Transform& com = CoM->transform();
    if (!crashed && rearBrakeOn) {
        coll_rearWheel->brakeTorque = frontBrakePower * 0.5f;
        glm::vec3 c = com.localPosition();
        const float pitch = transform().localEulerAngles().x;
        // A pitch between 180 and 350 degrees is a tilt of more than 10 degrees to the negative
        // side; the marker then drops back to the rider's own offset before moving forward again.
        if (pitch > 180.0f && pitch < 350.0f) c.z = tmpMassShift;
        coll_frontWheel->forceAppPointDistance = 0.25f;
        // Grip is lost gradually, and less of it at speed. At 30 km/h the gain grows by 0.022 a
        // step up to 0.8, which leaves a sideways stiffness of 0.1.
        stiffPowerGain = std::min(stiffPowerGain + 0.025f - bikeSpeed / 10000.0f, 0.9f - bikeSpeed / 300.0f);
        c.z = std::min(c.z + 0.05f, 0.5f);
        com.setLocalPosition(c);
        coll_rearWheel->sidewaysFriction.stiffness = 0.9f - stiffPowerGain;
        meshRearWheelColor = kRed;
    } else {
        coll_rearWheel->brakeTorque = 0.0f;
        // Grip returns over several steps after release: a gain of 0.8 takes 16 steps to fade. The
        // front tyre shares the reduced stiffness during that time.
        stiffPowerGain = std::max(stiffPowerGain - 0.05f, 0.0f);
        coll_rearWheel->sidewaysFriction.stiffness = coll_frontWheel->sidewaysFriction.stiffness = 1.0f - stiffPowerGain;
    }
}

// Dereferences the body, the marker and both wheels, so start() must have found them all. Only the
// heading survives; roll, pitch and motion are cleared.
void bicycle_code::restart(bool toStartPoint) {
    Rigidbody& body = *m_rigidbody;
    if (toStartPoint) transform().setPositionAndRotation(kFullRestartPoint, glm::quat(1, 0, 0, 0));
    crashed = false;
    // The small lift gives the wheels clearance before the bicycle is set upright.
    transform().setPosition(transform().position() + glm::vec3(0.0f, 0.1f, 0.0f));
    transform().setRotation(quatFromEuler({0.0f, transform().eulerAngles().y, 0.0f}));
    body.setVelocity(glm::vec3(0.0f));
    body.setAngularVelocity(glm::vec3(0.0f));
    CoM->transform().setLocalPosition({0.0f, normalCoM, 0.0f});
    setWheelTorques(0.0f, 0.0f);
    applyCentreOfMass();
}

void bicycle_code::RearSuspensionRestoration() {
    if (coll_rearWheel) coll_rearWheel->suspensionSpring.spring = static_cast<float>(normalRearSuspSpring);
}

void bicycle_code::FrontSuspensionRestoration(int sprWeakness) {
    if (!coll_frontWheel) return;
    float& spring = coll_frontWheel->suspensionSpring.spring;
    if (forgeBlocked) {
        spring = static_cast<float>(sprWeakness);
        forgeBlocked = false;
    }
    // Each call adds 500 until the authored value is reached, so the fork firms up over many
    // steps: from 0 to 20000 takes 40 calls. The last step may overshoot by less than 500.
    if (spring < static_cast<float>(normalFrontSuspSpring)) spring += 500.0f;
}

// Every marker move needs this call to reach the physics. The marker's local position serves as
// the body's centre because it is a direct child of the bicycle.
void bicycle_code::applyCentreOfMass() { m_rigidbody->setCenterOfMass(CoM->transform().localPosition()); }

void bicycle_code::setWheelTorques(float motor, float brake) {
    for (WheelCollider* wheel : {coll_frontWheel.get(), coll_rearWheel.get()}) {
        wheel->motorTorque = motor;
        wheel->brakeTorque = brake;
    }
}

// While a stunt is on, coasting and fore-aft re-centring leave the marker where it is. Without
// linked pedals this is false.
bool bicycle_code::stuntHolds() const { return linkToStunt && linkToStunt->stuntIsOn; }

} // namespace vd
