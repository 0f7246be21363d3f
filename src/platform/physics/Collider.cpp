/*
 * Keeps the physics world informed about a collider: enabling registers it, disabling takes it
 * out, and each setter stores its value and calls shapeChanged so that the world places the
 * collider afresh. Geometry is not pushed by the setters; shape() describes it from the stored
 * fields. While world_ is null the setters only store.
 */
#include "platform/physics/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/physics/Rigidbody.h"

namespace vd {

void Collider::onEnable() {
    if (PhysicsWorld* world = PhysicsWorld::current()) world->add(*this);
    else Log::warning("Collider on \"", gameObject().path(), "\": no physics world; it will not collide");
}

// world_ is null if there was no world at onEnable, or if the world was destroyed first, since its
// destructor clears the pointer.
void Collider::onDisable() {
    if (world_) world_->remove(*this);
}

void Collider::shapeChanged() {
    if (world_) world_->shapeChanged(*this);
}

void Collider::setIsTrigger(bool trigger) {
    isTrigger_ = trigger;
    // A trigger owns a collision object while a solid collider under a body is part of its
    // compound, so flipping the flag needs a new placement.
    shapeChanged();
}

void Collider::setCenter(glm::vec3 center) {
    center_ = center;
    shapeChanged();
}

void Collider::setFriction(float friction) {
    friction_ = friction;
    shapeChanged();
}

void Collider::setBounciness(float bounciness) {
    bounciness_ = bounciness;
    shapeChanged();
}

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

void BoxCollider::setSize(glm::vec3 size) {
    size_ = size;
    shapeChanged();
}

ColliderShape BoxCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    // Measured from the centre: a size of 2 by 1 by 4 gives 1 by 0.5 by 2.
    s.halfExtents = 0.5f * size_;
    return s;
}

void SphereCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

ColliderShape SphereCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.radius = radius_;
    return s;
}

void CapsuleCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
    height_ = height;
    shapeChanged();
}

void CapsuleCollider::setDirection(int axis) {
    direction_ = axis;
    shapeChanged();
}

ColliderShape CapsuleCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.radius = radius_;
    s.height = height_;
    s.direction = direction_;
    return s;
}

void MeshCollider::setSharedMesh(TriangleMeshPtr mesh) {
    mesh_ = std::move(mesh);
    shapeChanged();
}

ColliderShape MeshCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Mesh;
    s.mesh = mesh_;
    return s;
}

} // namespace vd
