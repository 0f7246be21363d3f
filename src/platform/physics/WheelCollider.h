#pragma once
// A ray-cast wheel on the rigidbody above it. Each physics step it casts one ray down its
// suspension, pushes the body with a spring and damper, and grips the ground along and across
// its rolling direction by slip curves, driven by motor and brake torque. It stands only on what
// its own object's layer collides with.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/WheelFrictionCurve.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace vd {

class PhysicsWorld;
class Rigidbody;

struct JointSpring {
    float spring = 35000.0f;     // N/m
    float damper = 4500.0f;      // N·s/m
    float targetPosition = 0.5f; // rest point along the travel: 0 fully extended, 1 fully compressed
};

struct WheelHit {
    glm::vec3 point{0.0f};         // contact, world space
    glm::vec3 normal{0.0f};        // ground normal
    glm::vec3 forwardDir{0.0f};    // rolling direction on the ground
    glm::vec3 sidewaysDir{0.0f};   // normal × forward
    float force = 0.0f;            // suspension force, N
    float forwardForce = 0.0f;     // grip along forwardDir, N
    float sidewaysForce = 0.0f;    // grip along sidewaysDir, N
    float forwardSlip = 0.0f;      // (ω·r − v_long) / max(|v_long|, v_min)
    float sidewaysSlip = 0.0f;     // atan2(v_lat, max(|v_long|, v_min)), radians
    ObjectRef<Collider> collider;  // the ground
};

class WheelCollider : public Component {
public:
    // Settings.
    float radius = 0.3f;                 // m
    float mass = 20.0f;                  // kg; sets the spin inertia only
    float suspensionDistance = 0.2f;     // m of travel below the wheel's centre
    float forceAppPointDistance = 0.0f;  // m above the contact where forces act (low: less roll)
    glm::vec3 center{0.0f};              // top of the travel, object-local
    JointSpring suspensionSpring;
    WheelFrictionCurve forwardFriction{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
    WheelFrictionCurve sidewaysFriction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};

    // Driving.
    float motorTorque = 0.0f;  // N·m, positive rolls forward
    float brakeTorque = 0.0f;  // N·m, 0 or more
    float steerAngle = 0.0f;   // degrees about the suspension axis, positive to the right

    static constexpr float kMinSlipSpeed = 0.5f;   // m/s under which slips use this speed
    static constexpr float kBumpStopRecovery = 0.5f; // share of a sinking past full travel undone per step
    static constexpr float kRestingSpeed = 1.0f;   // m/s under which an undriven body's wheels hold it still

    // State.
    float rpm() const { return angularVelocity_ * 60.0f / (2.0f * 3.14159265f); }
    float spin() const { return angularVelocity_; } // rad/s
    bool isGrounded() const { return grounded_; }
    bool getGroundHit(WheelHit& hit) const;
    float compression() const { return compression_; } // m, 0 fully extended
    glm::vec3 worldCenter() const;                     // top of the travel in world space
    // Where the wheel's centre is now (on the ground or hanging) and how it is turned.
    void getWorldPose(glm::vec3& position, glm::quat& rotation) const;
    Rigidbody* attachedRigidbody() const { return body_.get(); }
    // The layers this wheel stands on: those its own object's layer collides with.
    LayerMask groundLayers() const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;
    // Finds the body this wheel pushes; the world then shares the body among its wheels.
    Rigidbody* findBody();
    // One physics step; called by the world before it integrates.
    void simulate(float dt);
    void hangFree(float dt);
    float spinInertia() const; // kg·m²
    // N of grip along the tyre for a rub of `slipSpeed` (m/s) against a body of `bodyMass` (kg at
    // the contact), with `brakeLeft` rad/s of brake still to give this step.
    float gripAlong(float slipSpeed, float reference, float bodyMass, float load, float brakeLeft, float dt) const;
    // N along the suspension for a compression `rate` (m/s) under a body of `bodyMass` at the contact.
    float suspensionForce(float rate, float bodyMass, float dt) const;

    PhysicsWorld* world_ = nullptr;
    ObjectRef<Rigidbody> body_;
    float angularVelocity_ = 0.0f; // rad/s
    float compression_ = 0.0f;
    float spinAngle_ = 0.0f;       // degrees, for the pose
    float bodyShare_ = 1.0f;       // 1 / the wheels on the same body, set by the world each step
    bool bodyDriven_ = false;      // a wheel on the same body has motor torque this step
    bool grounded_ = false;
    WheelHit hit_;
};

} // namespace vd
