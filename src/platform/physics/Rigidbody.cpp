/*
 * Reads and writes motion in one of two places: the Bullet body while slot_ is set, otherwise the
 * stored fields or the transform. Lasting forces gather in pendingForce_ and pendingTorque_, while
 * impulses and velocity changes alter the body's velocity at once. The relative, at-position and
 * explosion calls work out a world-space vector and pass it to addForce or addTorque, whose checks
 * on slot_ and isKinematic therefore cover them too. The Bullet body's origin is the centre of
 * mass, not the object's origin, so position() has to convert.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsInternal.h"

#include <limits>

namespace vd {
namespace {

// Turns moments along the object's axes into a world-space tensor. Moments (1, 2, 3) on a body
// turned 90 degrees about z give (2, 1, 3) on the diagonal.
glm::mat3 worldInertia(const btRigidBody& body, glm::vec3 principal) {
    const glm::mat3 r = glm::mat3_cast(toGlm(body.getWorldTransform().getRotation()));
    return r * glm::mat3(glm::vec3(principal.x, 0, 0), glm::vec3(0, principal.y, 0), glm::vec3(0, 0, principal.z)) *
           glm::transpose(r);
}

glm::vec3 spinChange(const btRigidBody& body, glm::vec3 angularImpulse) {
    return toGlm(body.getInvInertiaTensorWorld() * toBt(angularImpulse));
}

} // namespace


void Rigidbody::onEnable() {
    if (PhysicsWorld* world = PhysicsWorld::current()) world->add(*this);
    else Log::warning("Rigidbody on \"", gameObject().path(), "\": no physics world; it will not move");
}

void Rigidbody::onDisable() {
    if (world_) world_->remove(*this);
}

glm::vec3 Rigidbody::velocity() const { return slot_ ? toGlm(slot_->body->getLinearVelocity()) : velocity_; }

void Rigidbody::setVelocity(glm::vec3 v) {
    if (slot_) slot_->body->setLinearVelocity(toBt(v));
    else velocity_ = v;
}

glm::vec3 Rigidbody::angularVelocity() const { return slot_ ? toGlm(slot_->body->getAngularVelocity()) : angularVelocity_; }

void Rigidbody::setAngularVelocity(glm::vec3 w) {
    if (slot_) slot_->body->setAngularVelocity(toBt(w));
    else angularVelocity_ = w;
}

glm::vec3 Rigidbody::collisionImpulse() const { return slot_ ? slot_->collisionImpulse : glm::vec3(0.0f); }

glm::vec3 Rigidbody::getPointVelocity(glm::vec3 worldPoint) const {
    // Spin adds its cross product with the arm from the centre of mass: at (0, 2, 0) rad/s, a
    // point 1 m along x gains (0, 0, -2) m/s.
    return velocity() + glm::cross(angularVelocity(), worldPoint - worldCenterOfMass());
}

glm::vec3 Rigidbody::position() const {
    if (!slot_) return transform().position();
    const btTransform& t = slot_->body->getWorldTransform();
    // The offset comes from the slot, because setCenterOfMass changes centerOfMass_ before the
    // world is told. With no rotation, a body at height 1 and an offset of 0.4 up puts the object
    // at 0.6.
    return toGlm(t.getOrigin()) - toGlm(t.getRotation()) * slot_->appliedCenterOfMass;
}

glm::quat Rigidbody::rotation() const {
    return slot_ ? toGlm(slot_->body->getWorldTransform().getRotation()) : transform().rotation();
}

glm::vec3 Rigidbody::worldCenterOfMass() const {
    if (slot_) return toGlm(slot_->body->getWorldTransform().getOrigin());
    return transform().position() + transform().rotation() * centerOfMass_;
}

glm::vec3 Rigidbody::centerOfMass() const {
    // Until a centre is set by hand, colliders still waiting to join are placed first, as they may
    // shift it.
    if (world_ && !centerOfMassSet_) world_->placePending();
    return centerOfMass_;
}

void Rigidbody::setCenterOfMass(glm::vec3 local) {
    centerOfMass_ = local;
    centerOfMassSet_ = true;
    if (world_) world_->centerOfMassChanged(*this);
}

glm::vec3 Rigidbody::inertiaTensor() const {
    // Colliders added this frame shape the tensor before the first step reads it.
    if (world_) world_->placePending();
    return inertia_;
}

void Rigidbody::setInertiaTensor(glm::vec3 principalMoments) {
    // The floor keeps each moment's inverse finite: (0, 2, 3) is stored as (0.0001, 2, 3).
    inertia_ = glm::max(principalMoments, glm::vec3(1e-4f));
    inertiaSet_ = true;
    if (world_) world_->inertiaChanged(*this);
}

float Rigidbody::effectiveMassAt(glm::vec3 worldPoint, glm::vec3 worldDirection) const {
    if (!slot_) return mass;
    const btRigidBody& b = *slot_->body;
    const float length = glm::length(worldDirection);
    if (length <= 0.0f) return mass;
    const glm::vec3 n = worldDirection / length;
    const glm::vec3 arm = glm::cross(worldPoint - worldCenterOfMass(), n);
    // Speed gained along n per N·s of push, from moving and from turning. For 2 kg, a 1 m arm and
    // a moment of 0.5, k is 0.5 + 2 = 2.5, so the push meets 0.4 kg.
    const float k = b.getInvMass() + glm::dot(arm, spinChange(b, arm));
    // A body that the push can neither move nor turn counts as infinitely heavy, so callers must
    // be ready for infinity.
    return k > 0.0f ? 1.0f / k : std::numeric_limits<float>::infinity();
}

void Rigidbody::addForce(glm::vec3 force, ForceMode mode) {
    // A push on a body outside the world is dropped, not kept for later.
    if (!slot_ || isKinematic) return;
    btRigidBody& b = *slot_->body;
    switch (mode) {
    case ForceMode::Force: pendingForce_ += force; break;
    case ForceMode::Acceleration: pendingForce_ += force * mass; break;
    case ForceMode::Impulse: addLinearVelocity(b, toBt(force) * b.getInvMass()); break;
    case ForceMode::VelocityChange: addLinearVelocity(b, toBt(force)); break;
    }
}

// The rotation is taken at the call, so a pending force keeps its world direction if the body
// turns before the step.
void Rigidbody::addRelativeForce(glm::vec3 localForce, ForceMode mode) { addForce(rotation() * localForce, mode); }

void Rigidbody::addTorque(glm::vec3 torque, ForceMode mode) {
    if (!slot_ || isKinematic) return;
    btRigidBody& b = *slot_->body;
    switch (mode) {
    case ForceMode::Force: pendingTorque_ += torque; break;
    case ForceMode::Acceleration: pendingTorque_ += worldInertia(b, inertia_) * torque; break;
    case ForceMode::Impulse: addAngularVelocity(b, toBt(spinChange(b, torque))); break;
    case ForceMode::VelocityChange: addAngularVelocity(b, toBt(torque)); break;
    }
}

void Rigidbody::addRelativeTorque(glm::vec3 localTorque, ForceMode mode) { addTorque(rotation() * localTorque, mode); }

void Rigidbody::addForceAtPosition(glm::vec3 force, glm::vec3 worldPoint, ForceMode mode) {
    // The mass-free modes push as hard as the matching mass-bound ones would on this body.
    if (mode == ForceMode::Acceleration) force *= mass, mode = ForceMode::Force;
    if (mode == ForceMode::VelocityChange) force *= mass, mode = ForceMode::Impulse;
    addForce(force, mode);
    // This product is a true torque only because the mass-free modes were converted above; under
    // Acceleration, addTorque would read it as rad/s².
    addTorque(glm::cross(worldPoint - worldCenterOfMass(), force), mode);
}

void Rigidbody::addExplosionForce(float force, glm::vec3 center, float radius, float upwardsModifier, ForceMode mode) {
    const glm::vec3 com = worldCenterOfMass();
    const float distance = glm::length(com - center);
    if (radius > 0.0f && distance > radius) return;
    const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    // Only the direction uses the lowered centre; range and falloff use the real one. With force
    // 100, radius 10, the body 3 m along x and a modifier of 4, the falloff is 0.7 and the
    // direction (0.6, 0.8, 0), giving (42, 56, 0).
    const glm::vec3 away = com - (center - glm::vec3(0.0f, upwardsModifier, 0.0f));
    const float length = glm::length(away);
    // A body exactly at the apparent centre has no direction away from it, so it is pushed
    // straight up.
    const glm::vec3 direction = length > 0.0f ? away / length : glm::vec3(0.0f, 1.0f, 0.0f);
    addForce(direction * (force * falloff), mode);
}

} // namespace vd
