#pragma once
// The world's records behind colliders and bodies (physics sources only).
#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/QueryBroadphase.h"
#include "platform/physics/ShapeFactory.h"
#include "platform/physics/TriggerTracker.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace vd {

struct BodySlot;

// What a Bullet collision object stands for; stored as its user pointer.
struct CollisionRecord {
    enum class Kind { Scenery, Trigger, Body };
    Kind kind = Kind::Scenery;
    int layer = 0;
    bool moving = false;          // a body, or a trigger riding on one
    ColliderSlot* collider = nullptr; // scenery and triggers
    BodySlot* body = nullptr;     // a body, or the body a trigger rides on
};

struct ColliderSlot {
    ObjectRef<Collider> collider;
    bool placed = false;
    BuiltShape shape;
    // Scenery and triggers own a collision object that follows the collider's transform.
    std::unique_ptr<btCollisionObject> object;
    CollisionRecord record;
    glm::vec3 syncedPosition{0.0f};
    glm::quat syncedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::uint64_t syncedAt = 0; // Transform::changeClock() when the pose above was read
    // A solid collider under a body is a child of the body's compound shape instead.
    BodySlot* body = nullptr;
    glm::vec3 offsetPosition{0.0f}; // relative to the body's object
    glm::quat offsetRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

struct BodySlot {
    Rigidbody* owner = nullptr;
    CollisionRecord record;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderSlot*> children; // in compound child order
    bool rebuild = true;
    bool inWorld = false;
    // Settings as last handed to Bullet.
    float syncedMass = -1.0f;
    bool syncedKinematic = false;
    bool syncedGravity = true;
    std::uint32_t syncedConstraints = 0;
    // The pose last written to the transform; a different one means game code moved it.
    glm::vec3 writtenPosition{0.0f};
    glm::quat writtenRotation{1.0f, 0.0f, 0.0f, 0.0f};
    // Physics poses of the last two steps, for drawing in between.
    glm::vec3 previousPosition{0.0f}, currentPosition{0.0f};
    glm::quat previousRotation{1.0f, 0.0f, 0.0f, 0.0f}, currentRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool interpolated = false; // the transform shows an in-between pose
    glm::vec3 appliedCenterOfMass{0.0f}; // where the compound's children are offset from
    // Velocity once this step's forces are in, and what the solver's contacts then changed.
    glm::vec3 velocityBeforeSolve{0.0f};
    glm::vec3 collisionImpulse{0.0f}; // N·s
};

// Rejects pairs the collision matrix forbids, scenery against scenery and a body against the
// triggers riding on it.
struct LayerFilter : btOverlapFilterCallback {
    const std::array<LayerMask, kLayerCount>* matrix = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

struct PhysicsWorld::Impl {
    Impl();
    ~Impl();

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    QueryBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    LayerFilter filter;
    btEmptyShape emptyShape; // the only child of a body without colliders

    std::vector<std::unique_ptr<ColliderSlot>> colliders;
    std::vector<std::unique_ptr<BodySlot>> bodies;
    std::vector<ObjectRef<WheelCollider>> wheels;
    std::vector<std::pair<WheelCollider*, Rigidbody*>> activeWheels; // scratch of simulateWheels, kept to spare a step its allocations
    TriggerTracker triggers;
    bool placementPending = false;
    std::vector<const btCollisionObject*> rayCandidates; // kept from cast to cast: a cast allocates nothing

    // Placement (BodySync.cpp): scenery, triggers and body compounds from the colliders.
    void placePending(glm::vec3 gravity);
    void place(ColliderSlot& slot);
    void rebuild(BodySlot& body);
    void applySettings(BodySlot& body, glm::vec3 gravity);
    void moveCenterOfMass(BodySlot& body);
    void applyInertia(BodySlot& body);
    // Poses: game-moved transforms into the world before a step, bodies back out after it.
    void syncIn(float dt);
    void simulateWheels(float dt);
    void applyForces(float dt);
    void syncOut(float dt);
    void interpolate(float alpha);
    void restoreInterpolated();
};

inline CollisionRecord* recordOf(const btCollisionObject* object) {
    return object ? static_cast<CollisionRecord*>(object->getUserPointer()) : nullptr;
}

// The collider a hit on `object` met; `childIndex` picks the child of a body's compound.
Collider* colliderOf(const btCollisionObject* object, int childIndex);

} // namespace vd
