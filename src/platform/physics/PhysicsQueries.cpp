// Ray and line casts against the world.
#include "platform/physics/Physics.h"

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsInternal.h"
#include "platform/physics/Rigidbody.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <algorithm>
#include <cmath>

namespace vd {
namespace {

constexpr float kLongestRay = 100000.0f; // m; an "infinite" ray stops here

// The nearest hit that passes the layer mask and the trigger choice, skipping one body.
struct NearestHit : btCollisionWorld::ClosestRayResultCallback {
    NearestHit(const btVector3& from, const btVector3& to, LayerMask mask, bool hitTriggers, const btCollisionObject* ignore)
        : ClosestRayResultCallback(from, to), mask(mask), hitTriggers(hitTriggers), ignore(ignore) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const CollisionRecord* record = recordOf(object);
        if (!record || object == ignore) return false;
        if (record->kind == CollisionRecord::Kind::Trigger) return hitTriggers && (mask & layerBit(record->layer));
        // A body's children may sit on other layers than the body: they are checked per hit.
        return record->kind == CollisionRecord::Kind::Body || (mask & layerBit(record->layer));
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = colliderOf(result.m_collisionObject, child);
        if (!c || !(mask & layerBit(c->gameObject().layer()))) return m_closestHitFraction;
        collider = c;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    LayerMask mask;
    bool hitTriggers;
    const btCollisionObject* ignore;
    Collider* collider = nullptr;
};

} // namespace

bool PhysicsWorld::raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance, LayerMask layerMask,
                           QueryTriggerInteraction triggers, const Rigidbody* ignore) {
    const float length = glm::length(direction);
    if (!(length > 0.0f) || !(maxDistance > 0.0f) || !std::isfinite(length)) return false;
    impl_->placePending(gravity_);
    const float reach = std::min(maxDistance, kLongestRay);
    const glm::vec3 end = origin + direction / length * reach;
    const bool hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                             (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
    const btCollisionObject* skip = ignore && ignore->slot_ ? ignore->slot_->body.get() : nullptr;
    NearestHit nearest(toBt(origin), toBt(end), layerMask, hitTriggers, skip);
    nearest.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest; // exact on boxes, not within 1 mm
    impl_->world.rayTest(nearest.m_rayFromWorld, nearest.m_rayToWorld, nearest);
    if (!nearest.hasHit() || !nearest.collider) return false;
    hit.point = toGlm(nearest.m_hitPointWorld);
    hit.normal = glm::normalize(toGlm(nearest.m_hitNormalWorld));
    hit.distance = nearest.m_closestHitFraction * reach;
    hit.collider = nearest.collider;
    return true;
}

bool Physics::raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance, LayerMask layerMask,
                      QueryTriggerInteraction triggers) {
    PhysicsWorld* world = PhysicsWorld::current();
    return world && world->raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, LayerMask layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit ignored;
    return raycast(origin, direction, ignored, maxDistance, layerMask, triggers);
}

bool Physics::linecast(glm::vec3 start, glm::vec3 end, RaycastHit& hit, LayerMask layerMask, QueryTriggerInteraction triggers) {
    return raycast(start, end - start, hit, glm::length(end - start), layerMask, triggers);
}

bool Physics::linecast(glm::vec3 start, glm::vec3 end, LayerMask layerMask, QueryTriggerInteraction triggers) {
    RaycastHit ignored;
    return linecast(start, end, ignored, layerMask, triggers);
}

void Physics::ignoreLayerCollision(int a, int b, bool ignore) {
    if (PhysicsWorld* world = PhysicsWorld::current()) world->ignoreLayerCollision(a, b, ignore);
}

bool Physics::getIgnoreLayerCollision(int a, int b) {
    PhysicsWorld* world = PhysicsWorld::current();
    return world && world->getIgnoreLayerCollision(a, b);
}

} // namespace vd
