#pragma once
// The simulated world, one per engine (added with engine.addSystem<PhysicsWorld>()). Each fixed
// step: wheels cast their rays and push their bodies, the world steps once by the fixed time,
// transforms follow the bodies, then trigger volumes report enter / stay / exit.
#include "platform/core/Engine.h"
#include "platform/physics/Layers.h"
#include "platform/physics/RaycastHit.h"

#include <array>
#include <cstddef>
#include <glm/glm.hpp>
#include <memory>

namespace vd {

class Collider;
class Rigidbody;
class WheelCollider;

class PhysicsWorld : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The running engine's world, or nullptr.
    static PhysicsWorld* current();

    glm::vec3 gravity() const { return gravity_; }
    static glm::vec3 defaultGravity() { return {0.0f, -9.81f, 0.0f}; } // m/s²
    void setGravity(glm::vec3 g);
    // Whether queries report trigger volumes when they ask for the global choice.
    bool queriesHitTriggers = true;

    // Collision matrix: layers a and b collide unless ignored (both directions at once).
    void ignoreLayerCollision(int a, int b, bool ignore = true);
    bool getIgnoreLayerCollision(int a, int b) const;
    // The layers that `layer` collides with.
    LayerMask collisionMask(int layer) const;

    // The nearest hit along the ray within maxDistance, skipping `ignore`'s own shapes.
    bool raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance,
                 LayerMask layerMask = kDefaultRaycastLayers,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                 const Rigidbody* ignore = nullptr);

    // While one lives, rays that lie within its box (a rider's fan of rays from one place) test
    // only the objects whose bounds reach into the box; a ray outside it is cast as ever. The
    // answers are the same either way: an object clear of the box is clear of every ray in it.
    class RayArea {
    public:
        RayArea(PhysicsWorld& world, glm::vec3 low, glm::vec3 high);
        ~RayArea();
        RayArea(const RayArea&) = delete;
        RayArea& operator=(const RayArea&) = delete;

    private:
        PhysicsWorld& world_;
    };

    // Loop hooks.
    void pollInput() override;
    void physicsStep(float dt) override;
    void lateFrame() override;

    std::size_t bodyCount() const;
    std::size_t colliderCount() const;

    struct Impl; // the Bullet side, defined only for the physics sources

private:
    friend class Collider;
    friend class Rigidbody;
    friend class WheelCollider;

    void add(Collider& collider);
    void remove(Collider& collider);
    void add(Rigidbody& body);
    void remove(Rigidbody& body);
    void add(WheelCollider& wheel);
    void remove(WheelCollider& wheel);
    void shapeChanged(Collider& collider);
    void centerOfMassChanged(Rigidbody& body);
    void placePending(); // colliders enabled since the last step join the world now
    void inertiaChanged(Rigidbody& body);

    glm::vec3 gravity_ = defaultGravity();
    std::array<LayerMask, kLayerCount> collisionMatrix_;
    std::unique_ptr<Impl> impl_;
};

} // namespace vd
