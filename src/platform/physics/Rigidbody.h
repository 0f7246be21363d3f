#pragma once
// A simulated body. Its object's transform follows the simulation after each physics step; moving
// the transform by hand teleports the body (velocities kept). Settings are plain fields that the
// world applies at the next step; motion state goes through the operations below.
#include "platform/core/Component.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace vd {

class PhysicsWorld;
struct BodySlot;

enum class ForceMode {
    Force,          // N (or N·m), spread over the next step
    Acceleration,   // m/s² (rad/s²), mass (inertia) ignored
    Impulse,        // N·s (N·m·s), at once
    VelocityChange, // m/s (rad/s), at once, mass ignored
};

enum class RigidbodyInterpolation { None, Interpolate };

// Bits of Rigidbody::constraints.
enum RigidbodyConstraints : std::uint32_t {
    FreezeNone = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
};

class Rigidbody : public Component {
public:
    // Settings.
    float mass = 1.0f;                // kg
    float drag = 0.0f;                // 1/s: each step v *= 1 - dt·drag
    float angularDrag = 0.05f;        // 1/s, the same on the spin
    float maxAngularVelocity = 7.0f;  // rad/s; spin is clamped to this after each step
    bool useGravity = true;
    bool isKinematic = false;         // moved only by its transform; pushes others, feels nothing
    RigidbodyInterpolation interpolation = RigidbodyInterpolation::None; // smooth drawn poses between steps
    std::uint32_t constraints = FreezeNone;

    // Motion, world space.
    glm::vec3 velocity() const;              // m/s of the centre of mass
    void setVelocity(glm::vec3 v);
    glm::vec3 angularVelocity() const;       // rad/s
    void setAngularVelocity(glm::vec3 w);
    glm::vec3 getPointVelocity(glm::vec3 worldPoint) const;
    glm::vec3 position() const;              // the object's, as the body has it
    // N·s that contacts and joints gave the body in the last step (world space): what it hit
    // or what held it, gravity and pushes from code left out.
    glm::vec3 collisionImpulse() const;
    glm::quat rotation() const;

    // Mass distribution. The centre of mass may move every step without moving the object.
    glm::vec3 centerOfMass() const; // m, in the object's axes from its origin
    void setCenterOfMass(glm::vec3 local);
    glm::vec3 worldCenterOfMass() const;
    // Principal moments (kg·m²) in the object's axes; computed from the colliders until set.
    glm::vec3 inertiaTensor() const;
    void setInertiaTensor(glm::vec3 principalMoments);
    // The mass that a push along `worldDirection` at `worldPoint` meets (kg); mass for a point at
    // the centre of mass, less where the push also turns the body.
    float effectiveMassAt(glm::vec3 worldPoint, glm::vec3 worldDirection) const;

    // Forces.
    void addForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    void addRelativeForce(glm::vec3 localForce, ForceMode mode = ForceMode::Force);
    void addTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);
    void addRelativeTorque(glm::vec3 localTorque, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(glm::vec3 force, glm::vec3 worldPoint, ForceMode mode = ForceMode::Force);
    // A blast at `center`: full force at the centre falling linearly to 0 at `radius` (0: no
    // falloff, any distance); `upwardsModifier` m lowers the apparent centre to lift the body.
    void addExplosionForce(float force, glm::vec3 center, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;
    BodySlot* slot_ = nullptr; // the world's record while simulated
    PhysicsWorld* world_ = nullptr;
    glm::vec3 centerOfMass_{0.0f};
    bool centerOfMassSet_ = false;
    glm::vec3 inertia_{1.0f};
    bool inertiaSet_ = false;
    // Motion kept while the body is out of the world.
    glm::vec3 velocity_{0.0f};
    glm::vec3 angularVelocity_{0.0f};
    // Continuous forces of this step (world space), turned into velocity before the world steps,
    // so that the spin limit holds within the step.
    glm::vec3 pendingForce_{0.0f};
    glm::vec3 pendingTorque_{0.0f};
};

} // namespace vd
