// Ray and line casts against the world.
#include "platform/physics/Physics.h"

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsInternal.h"
#include "platform/physics/Rigidbody.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <algorithm>
#include <cmath>
#include <vector>

namespace vd {
namespace {

// An end point at infinity would have infinite or NaN coordinates, so raycast cuts the reach to
// this.
constexpr float kLongestRay = 100000.0f; // m; an "infinite" ray stops here
constexpr btScalar kBoundsSlack = 0.01f;  // m round a convex shape's bounds still cast against

// The best hit so far among the shapes one ray meets. fraction runs from 0 at the start of the ray
// to 1 at its end; beginning at 1 and replacing only on a strictly smaller value leaves out a hit
// exactly at the end point. A null collider means no hit.
struct Nearest {
    btScalar fraction = 1.0f;
    btVector3 normal{0, 0, 0};
    Collider* collider = nullptr;
};

// Exact ray against a box: Bullet's convex sweep strays by millimetres to centimetres on a large
// floor, and a wheel resting on one would chatter.
bool rayBox(const btBoxShape& box, const btTransform& pose, const btVector3& from, const btVector3& to, btScalar& fraction,
            btVector3& normal) {
    const btVector3 half = box.getHalfExtentsWithMargin();
    const btTransform inverse = pose.inverse();
    const btVector3 a = inverse * from, d = inverse * to - a;
    // Slab test in the box's own space: on each axis the ray lies between the two faces from t0 to
    // t1, and it is in the box where all three spans overlap. With half 0.5, a[1] = 2 and d[1] =
    // -4 the y span is 0.375 to 0.625, so a ray straight down hits at 0.375 with side +1, the top
    // face.
    btScalar enter = 0.0f, leave = 1.0f, side = 0.0f;
    int axis = -1;
    for (int k = 0; k < 3; ++k) {
        // Parallel to this pair of faces: dividing by d[k] would be meaningless, and the axis only
        // matters if the ray runs outside the slab.
        if (std::abs(d[k]) < 1e-12f) {
            if (std::abs(a[k]) > half[k]) return false;
            continue;
        }
        btScalar t0 = (-half[k] - a[k]) / d[k], t1 = (half[k] - a[k]) / d[k];
        if (t0 > t1) std::swap(t0, t1);
        // The latest entry wins, and the face crossed there looks against the ray, hence the sign
        // opposite to d[k].
        if (t0 > enter) enter = t0, axis = k, side = d[k] > 0.0f ? -1.0f : 1.0f;
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    if (axis < 0) return false; // starts inside: no hit, as with every other shape
    btVector3 local(0, 0, 0);
    local[axis] = side;
    fraction = enter;
    normal = pose.getBasis() * local;
    return true;
}

// The nearest hit on one shape of an object (a child of a compound, or its only shape).
void rayShape(const btCollisionObject& object, const btCollisionShape& shape, const btTransform& pose, Collider* collider,
              const btVector3& from, const btVector3& to, Nearest& nearest) {
    btScalar fraction;
    btVector3 normal;
    if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) { // by its type tag: a cast per shape per ray adds up
        const auto& box = static_cast<const btBoxShape&>(shape);
        if (rayBox(box, pose, from, to, fraction, normal) && fraction < nearest.fraction) nearest = {fraction, normal, collider};
        return;
    }
    if (shape.isConvex()) {
        // The convex cast costs some 20,000 instructions; it only runs where the ray comes within
        // a centimetre of the shape's bounds. It reports hits within a millimetre of the surface,
        // so no hit is lost.
        btVector3 low, high, normalUnused;
        shape.getAabb(pose, low, high);
        const btVector3 slack(kBoundsSlack, kBoundsSlack, kBoundsSlack);
        // btRayAabb reads this as the far limit of the ray, so it must start at 1 to cover the
        // whole segment.
        btScalar enter = 1.0f;
        if (!btRayAabb(from, to, low - slack, high + slack, enter, normalUnused)) return;
    }
    btCollisionWorld::ClosestRayResultCallback single(from, to);
    // For convex shapes this picks Bullet's GJK cast in place of its faster, approximate default.
    single.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from), btTransform(btQuaternion::getIdentity(), to),
                                    const_cast<btCollisionObject*>(&object), &shape, pose, single); // only read
    if (single.hasHit() && single.m_closestHitFraction < nearest.fraction)
        nearest = {single.m_closestHitFraction, single.m_hitNormalWorld, collider};
}

// layerBit gives 0 for a layer outside 0 to 31, so such a collider is hit under no mask.
bool onMask(const Collider* c, LayerMask mask) { return c && (mask & layerBit(c->gameObject().layer())); }

} // namespace

bool PhysicsWorld::raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance, LayerMask layerMask,
                           QueryTriggerInteraction triggers, const Rigidbody* ignore) {
    const float length = glm::length(direction);
    // Negated comparisons make NaN fail too. hit is left untouched whenever the result is false.
    if (!(length > 0.0f) || !(maxDistance > 0.0f) || !std::isfinite(length)) return false;
    // Colliders registered or changed since the last step still wait to be placed; without this
    // the ray would miss them.
    impl_->placePending(gravity_);
    const float reach = std::min(maxDistance, kLongestRay);
    const btVector3 from = toBt(origin), to = toBt(origin + direction / length * reach);
    const bool hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                             (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
    // Leaves out the body's own object only; triggers riding on it have separate objects and can
    // still be hit.
    const btCollisionObject* skip = ignore && ignore->slot_ ? ignore->slot_->body.get() : nullptr;

    impl_->broadphase.rayCandidates(from, to, impl_->rayCandidates);
    Nearest nearest;
    for (const btCollisionObject* object : impl_->rayCandidates) {
        const CollisionRecord* record = recordOf(object);
        if (!record || object == skip) continue;
        if (record->kind == CollisionRecord::Kind::Trigger && !hitTriggers) continue;
        const btCollisionShape& shape = *object->getCollisionShape();
        if (record->kind == CollisionRecord::Kind::Body) {
            // A body's colliders may sit on layers of their own.
            const auto& compound = static_cast<const btCompoundShape&>(shape);
            const auto& children = record->body->children;
            // children follows the compound's child order, so one index serves both. Counting
            // children rather than child shapes also passes over the empty placeholder of a body
            // without colliders.
            for (std::size_t i = 0; i < children.size(); ++i) {
                Collider* c = children[i]->collider.get();
                if (!onMask(c, layerMask)) continue;
                const int child = static_cast<int>(i);
                rayShape(*object, *compound.getChildShape(child), object->getWorldTransform() * compound.getChildTransform(child), c,
                         from, to, nearest);
            }
        } else if (Collider* c = record->collider ? record->collider->collider.get() : nullptr; onMask(c, layerMask)) {
            rayShape(*object, shape, object->getWorldTransform(), c, from, to, nearest);
        }
    }
    if (!nearest.collider) return false;
    hit.point = toGlm(from.lerp(to, nearest.fraction));
    hit.normal = glm::normalize(toGlm(nearest.normal));
    // The fraction is of the clamped reach: 0.25 of a 20 m cast is 5 m.
    hit.distance = nearest.fraction * reach;
    hit.collider = nearest.collider;
    return true;
}

// The area is kept for the life of this object and dropped by the destructor, so the world must
// outlive it.
PhysicsWorld::RayArea::RayArea(PhysicsWorld& world, glm::vec3 low, glm::vec3 high) : world_(world) {
    world_.impl_->broadphase.keepArea(toBt(low), toBt(high));
}

PhysicsWorld::RayArea::~RayArea() { world_.impl_->broadphase.dropArea(); }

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

// Equal end points give a zero direction, which raycast answers with false. A segment longer than
// kLongestRay is tested only up to that length.
bool Physics::linecast(glm::vec3 start, glm::vec3 end, RaycastHit& hit, LayerMask layerMask, QueryTriggerInteraction triggers) {
    return raycast(start, end - start, hit, glm::length(end - start), layerMask, triggers);
}

bool Physics::linecast(glm::vec3 start, glm::vec3 end, LayerMask layerMask, QueryTriggerInteraction triggers) {
    RaycastHit ignored;
    return linecast(start, end, ignored, layerMask, triggers);
}

// Without a world the request is dropped, not kept for a later one.
void Physics::ignoreLayerCollision(int a, int b, bool ignore) {
    if (PhysicsWorld* world = PhysicsWorld::current()) world->ignoreLayerCollision(a, b, ignore);
}

bool Physics::getIgnoreLayerCollision(int a, int b) {
    PhysicsWorld* world = PhysicsWorld::current();
    return world && world->getIgnoreLayerCollision(a, b);
}

} // namespace vd
