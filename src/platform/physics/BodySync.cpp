// Placement of colliders and bodies in the Bullet world, and the pose traffic between the
// engine's transforms and the simulation.
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsInternal.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>

namespace vd {
namespace {

// A layer outside the range goes to the nearest end: -1 becomes 0.
int clampLayer(int layer) { return std::clamp(layer, 0, kLayerCount - 1); }

// The mean of the children's offsets weighted by volume, in the body's own frame. Volumes 1 and 3
// at x = 0 and x = 4 give x = 3; without volume the result is the body's origin.
glm::vec3 shapeCentroid(const BodySlot& body) {
    float volume = 0.0f;
    glm::vec3 sum(0.0f);
    for (const ColliderSlot* child : body.children) {
        volume += child->shape.volume;
        sum += child->shape.volume * child->offsetPosition;
    }
    return volume > 0.0f ? sum / volume : glm::vec3(0.0f);
}

// Principal moments about `com` with the mass spread over the shapes by volume.
glm::vec3 shapeInertia(const BodySlot& body, glm::vec3 com, float mass) {
    float volume = 0.0f;
    for (const ColliderSlot* child : body.children) volume += child->shape.volume;
    if (volume <= 0.0f) return glm::vec3(0.1f * mass); // a solid ball of radius 0.5 m
    glm::vec3 inertia(0.0f);
    for (const ColliderSlot* child : body.children) {
        // With a mass of 10 and volumes 1 and 4, the children weigh 2 and 8.
        const float m = mass * child->shape.volume / volume;
        const glm::mat3 r = glm::mat3_cast(child->offsetRotation);
        const glm::vec3 moments = m * child->shape.unitInertia;
        // Turns the moments from the child's axes to the body's. Only the diagonal is used below,
        // so the products of inertia are dropped.
        const glm::mat3 own = r * glm::mat3(glm::vec3(moments.x, 0, 0), glm::vec3(0, moments.y, 0),
                                            glm::vec3(0, 0, moments.z)) * glm::transpose(r);
        const glm::vec3 d = child->offsetPosition - com;
        const float d2 = glm::dot(d, d);
        // The parallel axis theorem: a child of mass 2 at distance 3 along x adds 0 to the x
        // moment and 18 to those about y and z.
        for (int k = 0; k < 3; ++k) inertia[k] += own[k][k] + m * (d2 - d[k] * d[k]);
    }
    // Bullet takes a zero moment as an axis that cannot turn, so each moment is kept above zero.
    return glm::max(inertia, glm::vec3(1e-4f));
}

constexpr float kMinimumMass = 1e-4f; // kg

void clampSpin(btRigidBody& body, float limit) {
    const btVector3 w = body.getAngularVelocity();
    const float speed = w.length();
    // Keeps the axis and shortens the vector: a speed of 20 with a limit of 5 is scaled by 0.25.
    // The second test prevents a division by zero.
    if (speed > limit && speed > 0.0f) body.setAngularVelocity(w * (limit / speed));
}

// Also hands back the position and rotation it used, so the caller can compare them with a later
// pose.
btTransform colliderPose(const Collider& c, glm::vec3& position, glm::quat& rotation) {
    position = c.transform().transformPoint(c.center());
    rotation = c.transform().rotation();
    return toBt(position, rotation);
}

} // namespace

// Colliders go first because place() adds them to their bodies and marks those for rebuilding.
// Each marked body is then rebuilt once, however many colliders it gained, and applySettings()
// puts it back in the world.
void PhysicsWorld::Impl::placePending(glm::vec3 gravity) {
    if (!placementPending) return;
    placementPending = false;
    for (auto& slot : colliders)
        if (!slot->placed) place(*slot);
    for (auto& body : bodies)
        if (body->rebuild) {
            rebuild(*body);
            applySettings(*body, gravity);
        }
}

void PhysicsWorld::Impl::place(ColliderSlot& slot) {
    // Set before the checks, so a collider that is left out is not tried and warned about again
    // while the flag stands.
    slot.placed = true;
    Collider* c = slot.collider.get();
    if (!c) return;
    GameObject& object = c->gameObject();
    Rigidbody* rb = object.getComponentInParent<Rigidbody>();
    // Without a body slot the collider is treated below as if it had no rigidbody.
    BodySlot* body = rb ? rb->slot_ : nullptr;
    const ColliderShape desc = c->shape();
    const bool trigger = c->isTrigger();
    if (body && !trigger && desc.kind == ColliderShape::Kind::Mesh) {
        Log::warning("MeshCollider on \"", object.path(), "\" moves with a rigidbody; only scenery may be a mesh, so it is left out");
        return;
    }
    slot.shape = buildShape(desc, c->transform().lossyScale());
    if (!slot.shape) {
        Log::warning("Collider on \"", object.path(), "\" has no triangles; it is left out");
        return;
    }
    c->attached_ = body ? rb : nullptr;

    if (body && !trigger) {
        // The offset is taken in the body's turned but unscaled frame, as the scale is already in
        // the shape. An unturned body at x = 10 with a collider centre at x = 12 gives an offset
        // of 2.
        const glm::quat inverse = glm::inverse(rb->transform().rotation());
        slot.offsetPosition = inverse * (c->transform().transformPoint(c->center()) - rb->transform().position());
        slot.offsetRotation = inverse * c->transform().rotation();
        slot.body = body;
        // The body holds a bare pointer that rebuild() and the inertia code follow, so the slot
        // must leave this list before it is destroyed.
        body->children.push_back(&slot);
        body->rebuild = true;
        return;
    }

    slot.record = CollisionRecord{};
    slot.record.kind = trigger ? CollisionRecord::Kind::Trigger : CollisionRecord::Kind::Scenery;
    slot.record.layer = clampLayer(object.layer());
    slot.record.collider = &slot;
    slot.record.moving = body != nullptr; // a trigger riding on a body
    slot.record.body = body;
    slot.object = std::make_unique<btCollisionObject>();
    slot.object->setCollisionShape(slot.shape.shape.get());
    // Bullet keeps only the address of the record inside the slot, so the slot must not move or go
    // away while its object is in the world.
    slot.object->setUserPointer(&slot.record);
    slot.object->setFriction(c->friction());
    slot.object->setRestitution(c->bounciness());
    int flags = trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    // A trigger on a body follows the transform and not the solver, hence kinematic. It is also
    // kept awake below, while scenery starts asleep.
    flags |= body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    slot.object->setCollisionFlags(flags);
    slot.object->setActivationState(body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    slot.object->setWorldTransform(colliderPose(*c, slot.syncedPosition, slot.syncedRotation));
    // Lets syncIn() skip this collider until something in its transform chain changes later than
    // now.
    slot.syncedAt = Transform::changeClock();
    world.addCollisionObject(slot.object.get());
}

void PhysicsWorld::Impl::rebuild(BodySlot& body) {
    Rigidbody& rb = *body.owner;
    btRigidBody& b = *body.body;
    // The shape, mass centre and pose all change below, so the body leaves the world first. It
    // stays out until applySettings() runs.
    if (body.inWorld) world.removeRigidBody(&b);
    body.inWorld = false;
    // A mass centre set by the game is kept; otherwise it follows the shapes.
    if (!rb.centerOfMassSet_) rb.centerOfMass_ = shapeCentroid(body);
    const glm::vec3 com = rb.centerOfMass_;
    body.appliedCenterOfMass = com;

    // This assignment frees the old compound, so the body must be out of the world by now and get
    // the new shape before it returns. With more than 8 children the compound uses a tree to
    // search them.
    body.compound = std::make_unique<btCompoundShape>(body.children.size() > 8, static_cast<int>(body.children.size()));
    // Bullet puts a body's origin at its centre of mass, so each child is shifted back by `com`.
    // The order of adding matters: moveCenterOfMass() addresses the children by the same index.
    for (const ColliderSlot* child : body.children)
        body.compound->addChildShape(toBt(child->offsetPosition - com, child->offsetRotation), child->shape.shape.get());
    if (body.children.empty()) body.compound->addChildShape(btTransform::getIdentity(), &emptyShape);
    b.setCollisionShape(body.compound.get());
    // A body has one friction and one bounciness, those of its first collider.
    if (!body.children.empty())
        if (Collider* first = body.children.front()->collider.get()) {
            b.setFriction(first->friction());
            b.setRestitution(first->bounciness());
        }

    const glm::vec3 position = rb.transform().position();
    const glm::quat rotation = rb.transform().rotation();
    const btTransform pose = toBt(position + rotation * com, rotation);
    b.setWorldTransform(pose);
    b.setInterpolationWorldTransform(pose);
    // Previous and current poses are made equal so that interpolate() does not blend from a pose
    // before the rebuild.
    body.writtenPosition = body.previousPosition = body.currentPosition = position;
    body.writtenRotation = body.previousRotation = body.currentRotation = rotation;
    body.rebuild = false;
    body.syncedMass = -1.0f; // settings go in again, which puts the body back in the world
}

// Compares each setting with the value last handed to Bullet and passes on only the differences.
// The body needs its compound from rebuild() before it comes here.
void PhysicsWorld::Impl::applySettings(BodySlot& body, glm::vec3 gravity) {
    Rigidbody& rb = *body.owner;
    btRigidBody& b = *body.body;
    const int layer = clampLayer(rb.gameObject().layer());
    if (layer != body.record.layer) {
        body.record.layer = layer;
        // Drops the contact data cached for this body's pairs, so contacts found under the old
        // layer are not carried over.
        if (body.inWorld) broadphase.getOverlappingPairCache()->cleanProxyFromPairs(b.getBroadphaseHandle(), &dispatcher);
    }
    if (!body.inWorld || rb.isKinematic != body.syncedKinematic || rb.mass != body.syncedMass) {
        // Bullet sorts a body as static, kinematic or dynamic when it is added, so a change of
        // mass or kind is made outside the world.
        if (body.inWorld) world.removeRigidBody(&b);
        body.syncedKinematic = rb.isKinematic;
        body.syncedMass = rb.mass;
        int flags = b.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
        if (rb.isKinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        b.setCollisionFlags(flags);
        applyInertia(body);
        world.addRigidBody(&b);
        body.inWorld = true;
        // Set to the opposite of what is wanted, so the next test always finds a difference.
        // Adding a body may give it the world's gravity, and this makes sure the body's own choice
        // is written after it.
        body.syncedGravity = !(rb.useGravity && !rb.isKinematic);
    }
    if (const bool falls = rb.useGravity && !rb.isKinematic; falls != body.syncedGravity) {
        b.setGravity(falls ? toBt(gravity) : btVector3(0, 0, 0));
        body.syncedGravity = falls;
    }
    if (rb.constraints != body.syncedConstraints) {
        // A set bit gives a factor of 0, which stops motion on that axis: FreezePositionY alone
        // makes the linear factor (1, 0, 1).
        const auto free = [&](std::uint32_t bit) { return (rb.constraints & bit) ? 0.0f : 1.0f; };
        b.setLinearFactor(btVector3(free(FreezePositionX), free(FreezePositionY), free(FreezePositionZ)));
        b.setAngularFactor(btVector3(free(FreezeRotationX), free(FreezeRotationY), free(FreezeRotationZ)));
        body.syncedConstraints = rb.constraints;
    }
}

void PhysicsWorld::Impl::applyInertia(BodySlot& body) {
    Rigidbody& rb = *body.owner;
    btRigidBody& b = *body.body;
    // Bullet takes mass 0 as immovable, so a dynamic body gets at least the minimum.
    const float mass = std::max(rb.mass, kMinimumMass);
    if (!rb.inertiaSet_) rb.inertia_ = shapeInertia(body, body.appliedCenterOfMass, mass);
    // With mass 0 a kinematic body pushes others but is not pushed itself.
    if (rb.isKinematic) b.setMassProps(0.0f, btVector3(0, 0, 0));
    else b.setMassProps(mass, toBt(rb.inertia_));
    // Brings the world-space inverse inertia up to date, which applyForces() multiplies torques
    // by.
    b.updateInertiaTensor();
}

void PhysicsWorld::Impl::moveCenterOfMass(BodySlot& body) {
    Rigidbody& rb = *body.owner;
    btRigidBody& b = *body.body;
    const btTransform t = b.getWorldTransform();
    const glm::quat rotation = toGlm(t.getRotation());
    // The object must stay where it is while Bullet's origin moves, so its position is worked out
    // with the old offset first. Origin x = 5 with an old centre of 1 puts an unturned object at
    // 4; a new centre of 2 then puts the origin at 6.
    const glm::vec3 objectPosition = toGlm(t.getOrigin()) - rotation * body.appliedCenterOfMass;
    const glm::vec3 com = rb.centerOfMass_;
    body.appliedCenterOfMass = com;
    for (std::size_t i = 0; i < body.children.size(); ++i) {
        const ColliderSlot* child = body.children[i];
        body.compound->updateChildTransform(static_cast<int>(i), toBt(child->offsetPosition - com, child->offsetRotation), false);
    }
    // The loop passes false to put off the bounds, which are worked out once here for all
    // children.
    body.compound->recalculateLocalAabb();
    b.setCenterOfMassTransform(btTransform(t.getRotation(), toBt(objectPosition + rotation * com)));
    // The moments depend on the mass centre, so they are derived again unless the game set them.
    if (!rb.inertiaSet_) applyInertia(body);
}

void PhysicsWorld::Impl::syncIn(float dt) {
    for (auto& slot : bodies) {
        BodySlot& body = *slot;
        if (!body.inWorld) continue;
        Rigidbody& rb = *body.owner;
        btRigidBody& b = *body.body;
        const glm::vec3 position = rb.transform().position();
        const glm::quat rotation = rb.transform().rotation();
        // An exact match with the last written pose means nobody moved the object, so the
        // simulation keeps it. A kinematic body goes on regardless, so that its velocity returns
        // to zero once it stops.
        if (position == body.writtenPosition && rotation == body.writtenRotation && !rb.isKinematic) continue;
        const btTransform pose = toBt(position + rotation * body.appliedCenterOfMass, rotation);
        // A move of 0.1 m in a step of 0.02 s gives 5 m/s. The test on dt avoids dividing by zero.
        if (rb.isKinematic && dt > 0.0f) {
            // Moved by hand: its speed is what pushes what it meets.
            b.setLinearVelocity((pose.getOrigin() - b.getWorldTransform().getOrigin()) / dt);
            b.setAngularVelocity(btVector3(0, 0, 0));
        }
        b.setWorldTransform(pose);
        b.setInterpolationWorldTransform(pose);
        // A moved object starts afresh at its new place, with no blend from the old one.
        body.writtenPosition = body.previousPosition = body.currentPosition = position;
        body.writtenRotation = body.previousRotation = body.currentRotation = rotation;
    }
    for (auto& slot : colliders) {
        Collider* c = slot->collider.get();
        if (!slot->object || !c) continue;
        if (const int layer = clampLayer(c->gameObject().layer()); layer != slot->record.layer) {
            slot->record.layer = layer;
            broadphase.getOverlappingPairCache()->cleanProxyFromPairs(slot->object->getBroadphaseHandle(), &dispatcher);
        }
        // Most scenery never moves: its pose is only worked out again once its chain has changed.
        if (c->transform().lastChangeInChain() <= slot->syncedAt) continue;
        // Stamped even if the pose proves unchanged, so the same change is not examined again.
        slot->syncedAt = Transform::changeClock();
        glm::vec3 position;
        glm::quat rotation;
        const btTransform pose = colliderPose(*c, position, rotation);
        if (position == slot->syncedPosition && rotation == slot->syncedRotation) continue;
        slot->syncedPosition = position;
        slot->syncedRotation = rotation;
        slot->object->setWorldTransform(pose);
        // A trigger on a body is kept awake, and Bullet refreshes the bounds of active objects in
        // its step. Scenery sleeps, so its bounds are refreshed here.
        if (slot->record.moving) slot->object->setInterpolationWorldTransform(pose);
        else world.updateSingleAabb(slot->object.get());
    }
}

void PhysicsWorld::Impl::applyForces(float dt) {
    for (auto& slot : bodies) {
        Rigidbody& rb = *slot->owner;
        btRigidBody& b = *slot->body;
        // The pending force and torque are taken before the skip below, so those given to a
        // kinematic body are dropped and do not burst out later.
        const glm::vec3 force = std::exchange(rb.pendingForce_, glm::vec3(0.0f));
        const glm::vec3 torque = std::exchange(rb.pendingTorque_, glm::vec3(0.0f));
        if (!slot->inWorld || rb.isKinematic) continue;
        // A force of 10 N on 2 kg for 0.02 s adds 0.1 m/s.
        addLinearVelocity(b, toBt(force) * (b.getInvMass() * dt));
        addAngularVelocity(b, b.getInvInertiaTensorWorld() * toBt(torque) * dt);
        clampSpin(b, rb.maxAngularVelocity);
        // Drag 0.5 over 0.02 s keeps 0.99 of the speed. The floor of 0 makes a very large drag
        // stop the body instead of reversing it.
        b.setLinearVelocity(b.getLinearVelocity() * std::max(0.0f, 1.0f - dt * rb.drag));
        b.setAngularVelocity(b.getAngularVelocity() * std::max(0.0f, 1.0f - dt * rb.angularDrag));
        // Must follow the forces and drag, or syncOut() would count them as collision impulse.
        slot->velocityBeforeSolve = toGlm(b.getLinearVelocity());
    }
}

void PhysicsWorld::Impl::syncOut(float dt) {
    for (auto& slot : bodies) {
        BodySlot& body = *slot;
        Rigidbody& rb = *body.owner;
        // Cleared before the skip, so a body that turns kinematic does not keep the impulse of an
        // earlier step.
        body.collisionImpulse = glm::vec3(0.0f);
        if (!body.inWorld || rb.isKinematic) continue;
        btRigidBody& b = *body.body;
        // Gravity is the only force the world adds inside its step; the rest of the change is
        // what contacts and joints did.
        const glm::vec3 change = toGlm(b.getLinearVelocity()) - body.velocityBeforeSolve - toGlm(b.getGravity()) * dt;
        // For a 3 kg body at rest on the ground, with gravity -10 and dt 0.02, the velocity stays
        // 0, so the change is 0.2 upward and the impulse 0.6.
        body.collisionImpulse = change * rb.mass;
        // Contacts and joints may have raised the spin past the limit since applyForces().
        clampSpin(b, rb.maxAngularVelocity);
        const btTransform& t = b.getWorldTransform();
        const glm::quat rotation = toGlm(t.getRotation());
        rb.transform().setPositionAndRotation(toGlm(t.getOrigin()) - rotation * body.appliedCenterOfMass, rotation);
        // Read back instead of reusing the values passed in, since the transform may round them,
        // and syncIn() would take the smallest difference for a move by the game.
        body.writtenPosition = rb.transform().position();
        body.writtenRotation = rb.transform().rotation();
        body.previousPosition = body.currentPosition;
        body.previousRotation = body.currentRotation;
        body.currentPosition = body.writtenPosition;
        body.currentRotation = body.writtenRotation;
        body.interpolated = false;
    }
}

// Shows a pose between the last two steps: alpha 0.25 between x = 2 and x = 4 gives 2.5. Only the
// transform changes, not the Bullet body, and restoreInterpolated() puts the simulated pose back.
void PhysicsWorld::Impl::interpolate(float alpha) {
    for (auto& slot : bodies) {
        BodySlot& body = *slot;
        Rigidbody& rb = *body.owner;
        if (!body.inWorld || rb.isKinematic || rb.interpolation != RigidbodyInterpolation::Interpolate) continue;
        // The game has moved the object since the last write; blending now would lose that move
        // before syncIn() sees it.
        if (rb.transform().position() != body.writtenPosition || rb.transform().rotation() != body.writtenRotation) continue;
        rb.transform().setPositionAndRotation(glm::mix(body.previousPosition, body.currentPosition, alpha),
                                              glm::slerp(body.previousRotation, body.currentRotation, alpha));
        // The blended pose counts as written, so syncIn() does not mistake it for a move by the
        // game.
        body.writtenPosition = rb.transform().position();
        body.writtenRotation = rb.transform().rotation();
        body.interpolated = true;
    }
}

void PhysicsWorld::Impl::restoreInterpolated() {
    for (auto& slot : bodies) {
        BodySlot& body = *slot;
        if (!body.interpolated) continue;
        body.interpolated = false;
        Rigidbody& rb = *body.owner;
        // A pose the game set after the blend is left alone, for syncIn() to take up.
        if (rb.transform().position() != body.writtenPosition || rb.transform().rotation() != body.writtenRotation) continue;
        rb.transform().setPositionAndRotation(body.currentPosition, body.currentRotation);
        body.writtenPosition = rb.transform().position();
        body.writtenRotation = rb.transform().rotation();
    }
}

} // namespace vd
