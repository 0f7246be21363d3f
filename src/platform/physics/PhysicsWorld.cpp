/*
 * Keeps a Bullet world in step with the engine's components. Registering a collider or body makes
 * a heap-allocated slot that ties the component to its Bullet objects; colliders are only marked
 * as pending and join Bullet when placePending next runs. Whatever makes a placement outdated goes
 * through unplace, which returns the slot to that pending state. physicsStep then runs placement,
 * settings, wheels, forces, the Bullet step and trigger reports in a fixed order. The layer matrix
 * lives in PhysicsWorld, and the broadphase filter reads it through a pointer.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/PhysicsInternal.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <algorithm>

namespace vd {
namespace {

// Surfaces meet with the average of their friction and bounciness, not Bullet's product.
btScalar averageFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return 0.5f * (a->getFriction() + b->getFriction());
}
btScalar averageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return 0.5f * (a->getRestitution() + b->getRestitution());
}

// Matches by address and destroys the slot, so the caller's pointer dangles afterwards.
template <typename Slot> void eraseSlot(std::vector<std::unique_ptr<Slot>>& slots, const Slot* slot) {
    slots.erase(std::remove_if(slots.begin(), slots.end(), [&](const auto& s) { return s.get() == slot; }), slots.end());
}

} // namespace

bool LayerFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const CollisionRecord* ra = recordOf(static_cast<btCollisionObject*>(a->m_clientObject));
    const CollisionRecord* rb = recordOf(static_cast<btCollisionObject*>(b->m_clientObject));
    // Objects without a record are not ours to judge, so they pair freely.
    if (!ra || !rb) return true;
    if (!ra->moving && !rb->moving) return false;
    // Parts of one body must not push or trigger each other. The null test keeps two records
    // without a body from counting as the same body.
    if (ra->body && ra->body == rb->body) return false;
    // One row is enough because ignoreLayerCollision writes both directions.
    return ((*matrix)[static_cast<std::size_t>(ra->layer)] & layerBit(rb->layer)) != 0;
}

// Turns a Bullet contact or hit back into a component. A body's object is a compound, so the child
// index picks the collider: index 1 of three children gives the second. Other objects hold one
// collider and ignore the index. The result may be null, so callers must check it.
Collider* colliderOf(const btCollisionObject* object, int childIndex) {
    const CollisionRecord* record = recordOf(object);
    if (!record) return nullptr;
    if (record->kind != CollisionRecord::Kind::Body) return record->collider ? record->collider->collider.get() : nullptr;
    const auto& children = record->body->children;
    if (childIndex >= 0 && static_cast<std::size_t>(childIndex) < children.size())
        return children[static_cast<std::size_t>(childIndex)]->collider.get();
    // An index out of range, such as -1, is still unambiguous with a single child; with several
    // there is no telling which was met.
    return children.size() == 1 ? children.front()->collider.get() : nullptr;
}

PhysicsWorld::Impl::Impl() {
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    // Bullet now refreshes the bounds of active objects only, which spares the scenery.
    world.setForceUpdateAllAabbs(false);
    // These callbacks are process-wide globals in Bullet, so they apply to every world in the
    // program.
    gCalculateCombinedFrictionCallback = averageFriction;
    gCalculateCombinedRestitutionCallback = averageRestitution;
}

PhysicsWorld::Impl::~Impl() {
    // Bullet's world holds raw pointers, so objects must leave it before their slots free them.
    for (auto& slot : colliders)
        if (slot->object) world.removeCollisionObject(slot->object.get());
    for (auto& slot : bodies)
        if (slot->inWorld) world.removeRigidBody(slot->body.get());
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {
    collisionMatrix_.fill(kAllLayers);
    // The filter keeps this address, so later edits to the matrix reach it without another call.
    impl_->filter.matrix = &collisionMatrix_;
    impl_->world.setGravity(toBt(gravity_));
}

PhysicsWorld::~PhysicsWorld() {
    // Components can outlive the world. Cutting their back pointers here, while the slots still
    // exist, turns their later remove calls into no-ops.
    for (auto& slot : impl_->colliders)
        if (Collider* c = slot->collider.get()) c->world_ = nullptr, c->slot_ = nullptr;
    for (auto& slot : impl_->bodies) slot->owner->world_ = nullptr, slot->owner->slot_ = nullptr;
    for (auto& wheel : impl_->wheels)
        if (wheel) wheel->world_ = nullptr;
}

PhysicsWorld* PhysicsWorld::current() { return Engine::exists() ? Engine::current().system<PhysicsWorld>() : nullptr; }

void PhysicsWorld::setGravity(glm::vec3 g) {
    gravity_ = g;
    impl_->world.setGravity(toBt(g));
    for (auto& slot : impl_->bodies) slot->syncedGravity = !slot->syncedGravity; // re-apply at the next step
}

void PhysicsWorld::ignoreLayerCollision(int a, int b, bool ignore) {
    // The layers index an array and select a bit, so both must be in range first.
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) {
        Log::warning("ignoreLayerCollision: layer out of range (", a, ", ", b, ")");
        return;
    }
    auto set = [&](int row, int column) {
        auto& mask = collisionMatrix_[static_cast<std::size_t>(row)];
        // Ignoring layers 3 and 5 clears bit 5 in row 3, then bit 3 in row 5.
        mask = ignore ? mask & ~layerBit(column) : mask | layerBit(column);
    };
    set(a, b);
    set(b, a);
    // Existing pairs were admitted under the old matrix: let the broadphase ask again.
    btOverlappingPairCache* pairs = impl_->broadphase.getOverlappingPairCache();
    btCollisionObjectArray& objects = impl_->world.getCollisionObjectArray();
    // The dispatcher goes along because a cached pair may own a collision algorithm that has to be
    // freed with it.
    for (int i = 0; i < objects.size(); ++i) pairs->cleanProxyFromPairs(objects[i]->getBroadphaseHandle(), &impl_->dispatcher);
}

bool PhysicsWorld::getIgnoreLayerCollision(int a, int b) const {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return false;
    return (collisionMatrix_[static_cast<std::size_t>(a)] & layerBit(b)) == 0;
}

// An invalid layer collides with nothing here, although getIgnoreLayerCollision reports it as not
// ignored.
LayerMask PhysicsWorld::collisionMask(int layer) const {
    return layer >= 0 && layer < kLayerCount ? collisionMatrix_[static_cast<std::size_t>(layer)] : 0u;
}

std::size_t PhysicsWorld::bodyCount() const { return impl_->bodies.size(); }
std::size_t PhysicsWorld::colliderCount() const { return impl_->colliders.size(); }

// --- Registration -------------------------------------------------------------------------

namespace {

// Takes the collider out of Bullet but keeps its slot registered, so the next placement builds it
// afresh. The object leaves the world before it is destroyed, and its shape goes after it.
void unplace(PhysicsWorld::Impl& impl, ColliderSlot& slot) {
    if (slot.object) impl.world.removeCollisionObject(slot.object.get());
    slot.object.reset();
    if (slot.body) {
        auto& children = slot.body->children;
        children.erase(std::remove(children.begin(), children.end(), &slot), children.end());
        // The compound no longer matches the children. Until it is rebuilt, centerOfMassChanged
        // and inertiaChanged leave this body alone.
        slot.body->rebuild = true;
        slot.body = nullptr;
    }
    slot.shape = BuiltShape{};
    slot.placed = false;
    impl.placementPending = true;
}

// Colliders under a body that appeared or went must be placed again.
void replaceHierarchy(PhysicsWorld::Impl& impl, GameObject& root) {
    for (Collider* c : root.getComponentsInChildren<Collider>(true)) {
        auto it = std::find_if(impl.colliders.begin(), impl.colliders.end(),
                               [&](const auto& s) { return s->collider.get() == c; });
        if (it != impl.colliders.end()) unplace(impl, **it);
    }
}

} // namespace

void PhysicsWorld::add(Collider& collider) {
    auto slot = std::make_unique<ColliderSlot>();
    slot->collider = &collider;
    // A raw pointer is fine here: when the vector grows it moves the owning pointers, not the
    // slots.
    collider.slot_ = slot.get();
    collider.world_ = this;
    impl_->colliders.push_back(std::move(slot));
    impl_->placementPending = true;
}

void PhysicsWorld::remove(Collider& collider) {
    ColliderSlot* slot = collider.slot_;
    if (!slot) return;
    unplace(*impl_, *slot);
    // Runs exit hooks, which may remove other colliders, so the slot is erased only afterwards.
    impl_->triggers.leave(collider);
    eraseSlot(impl_->colliders, slot);
    collider.slot_ = nullptr;
    collider.world_ = nullptr;
    collider.attached_.reset();
}

void PhysicsWorld::shapeChanged(Collider& collider) {
    if (collider.slot_) unplace(*impl_, *collider.slot_);
}

void PhysicsWorld::add(Rigidbody& rb) {
    auto slot = std::make_unique<BodySlot>();
    slot->owner = &rb;
    slot->record.kind = CollisionRecord::Kind::Body;
    slot->record.moving = true;
    slot->record.body = slot.get();
    // No internal bounds tree, and no room reserved for children; the body starts empty.
    slot->compound = std::make_unique<btCompoundShape>(false, 0);
    btRigidBody::btRigidBodyConstructionInfo info(rb.mass, nullptr, slot->compound.get());
    slot->body = std::make_unique<btRigidBody>(info);
    slot->body->setUserPointer(&slot->record);
    // The body never falls asleep.
    slot->body->setActivationState(DISABLE_DEACTIVATION);
    // Stops Bullet from overwriting the body's gravity with the world's; applySettings is handed
    // gravity each step instead.
    slot->body->setFlags(slot->body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    slot->body->setLinearVelocity(toBt(rb.velocity_));
    slot->body->setAngularVelocity(toBt(rb.angularVelocity_));
    rb.slot_ = slot.get();
    rb.world_ = this;
    impl_->bodies.push_back(std::move(slot));
    // Colliders already placed without this body have to be placed again.
    replaceHierarchy(*impl_, rb.gameObject());
    impl_->placementPending = true;
}

void PhysicsWorld::remove(Rigidbody& rb) {
    BodySlot* slot = rb.slot_;
    if (!slot) return;
    // Saved so that add can restore the motion when the body is enabled again.
    rb.velocity_ = toGlm(slot->body->getLinearVelocity());
    rb.angularVelocity_ = toGlm(slot->body->getAngularVelocity());
    // Iterates over a copy, because unplace erases from slot->children.
    for (ColliderSlot* child : std::vector<ColliderSlot*>(slot->children)) unplace(*impl_, *child);
    replaceHierarchy(*impl_, rb.gameObject()); // riding triggers become scenery
    if (slot->inWorld) impl_->world.removeRigidBody(slot->body.get());
    rb.slot_ = nullptr;
    rb.world_ = nullptr;
    // Last, since this frees the Bullet body that the lines above still use.
    eraseSlot(impl_->bodies, slot);
}

void PhysicsWorld::add(WheelCollider& wheel) {
    wheel.world_ = this;
    impl_->wheels.emplace_back(&wheel);
}

void PhysicsWorld::remove(WheelCollider& wheel) {
    auto& wheels = impl_->wheels;
    // Also sweeps out references whose wheel has died.
    wheels.erase(std::remove_if(wheels.begin(), wheels.end(), [&](const auto& w) { return !w || w.get() == &wheel; }),
                 wheels.end());
    wheel.world_ = nullptr;
}

void PhysicsWorld::centerOfMassChanged(Rigidbody& rb) {
    if (rb.slot_ && !rb.slot_->rebuild) impl_->moveCenterOfMass(*rb.slot_);
}

void PhysicsWorld::placePending() { impl_->placePending(gravity_); }

void PhysicsWorld::inertiaChanged(Rigidbody& rb) {
    if (rb.slot_ && !rb.slot_->rebuild) impl_->applyInertia(*rb.slot_);
}

// --- The step -----------------------------------------------------------------------------

void PhysicsWorld::pollInput() { impl_->restoreInterpolated(); }

// Placement comes first so that the wheels' rays meet newly enabled colliders. Wheels come before
// applyForces because their pushes are queued on the bodies and must become velocity before Bullet
// steps.
void PhysicsWorld::physicsStep(float dt) {
    impl_->placePending(gravity_);
    for (auto& body : impl_->bodies) impl_->applySettings(*body, gravity_);
    impl_->syncIn(dt);
    impl_->simulateWheels(dt);
    impl_->applyForces(dt);
    // Allows one substep as long as dt itself, so 0.02 s advances exactly 0.02 s with nothing left
    // over.
    impl_->world.stepSimulation(dt, 1, dt);
    impl_->syncOut(dt);
    // Reads the contacts of this step, and its hooks see transforms already synced.
    impl_->triggers.update(impl_->dispatcher);
}

void PhysicsWorld::Impl::simulateWheels(float dt) {
    auto& active = activeWheels;
    active.clear();
    for (const auto& ref : wheels)
        if (WheelCollider* wheel = ref.get(); wheel && wheel->isActiveAndEnabled()) active.emplace_back(wheel, wheel->findBody());
    // Wheels on one body share it: each may stop only its part of the body's slide, and none
    // holds the body at rest while another drives it.
    for (auto& [wheel, body] : active) {
        int sharing = 0;
        bool driven = false;
        // The count includes the wheel itself, so it is at least 1 and the division holds. With
        // two wheels on a body each gets a share of 0.5, and torque on one marks both as driven.
        for (const auto& [other, otherBody] : active)
            if (otherBody == body) ++sharing, driven = driven || other->motorTorque != 0.0f;
        wheel->bodyShare_ = 1.0f / static_cast<float>(sharing);
        wheel->bodyDriven_ = driven;
    }
    // A second pass, after findBody has refreshed the cached body that simulate reads.
    for (auto& [wheel, body] : active) wheel->simulate(dt);
}

void PhysicsWorld::lateFrame() {
    if (!Engine::exists() || !Engine::current().rendering()) return;
    // Drawn poses trail the simulation by one step, blended by the part of a step time is past it.
    const double step = Time::fixedDeltaTime();
    // With a 0.02 s step, a time 0.005 s past the last fixed time gives 0.25. A zero step gives 1
    // and avoids the division.
    const float alpha = step > 0.0 ? static_cast<float>((Time::time() - Time::fixedTime()) / step) : 1.0f;
    impl_->interpolate(std::clamp(alpha, 0.0f, 1.0f));
}

} // namespace vd
