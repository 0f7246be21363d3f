/*
 * Finds the objects whose bounds a ray segment crosses by scanning a flat list of tree leaves,
 * while pair finding stays with btDbvtBroadphase. Each override marks that list stale before
 * handing on to the base class, and the next rayCandidates call rebuilds it through relist. The
 * lists hold raw node pointers into the base class's trees, so a new override that changes a tree
 * must mark them stale too. keepArea adds a second, shorter list, filled by the first cast that
 * fits inside the area.
 */
#include "platform/physics/QueryBroadphase.h"

namespace vd {
namespace {

constexpr btScalar kClear = 0.001f; // m

// Whether a box lies wholly beyond `low`..`high` on some axis.
bool clearOf(const btDbvtNode& leaf, const btVector3& low, const btVector3& high) {
    const btVector3& mins = leaf.volume.Mins();
    const btVector3& maxs = leaf.volume.Maxs();
    // The comparisons are strict, so a box that only touches the range is not clear and goes on to
    // the slab test.
    return mins.x() > high.x() || mins.y() > high.y() || mins.z() > high.z() || maxs.x() < low.x() || maxs.y() < low.y() ||
           maxs.z() < low.z();
}

bool within(const btVector3& low, const btVector3& high, const btVector3& areaLow, const btVector3& areaHigh) {
    return low.x() >= areaLow.x() && low.y() >= areaLow.y() && low.z() >= areaLow.z() && high.x() <= areaHigh.x() &&
           high.y() <= areaHigh.y() && high.z() <= areaHigh.z();
}

} // namespace

btBroadphaseProxy* QueryBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* userPtr,
                                                int collisionFilterGroup, int collisionFilterMask, btDispatcher* dispatcher) {
    stale_ = true;
    return btDbvtBroadphase::createProxy(aabbMin, aabbMax, shapeType, userPtr, collisionFilterGroup, collisionFilterMask,
                                         dispatcher);
}

void QueryBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    stale_ = true;
    btDbvtBroadphase::destroyProxy(proxy, dispatcher);
}

void QueryBroadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                              btDispatcher* dispatcher) {
    // A moved leaf may be put back elsewhere in its tree, which changes the listed order even when
    // the objects stay the same.
    stale_ = true;
    btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
}

void QueryBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    stale_ = true;
    btDbvtBroadphase::calculateOverlappingPairs(dispatcher);
}

void QueryBroadphase::resetPool(btDispatcher* dispatcher) {
    stale_ = true;
    btDbvtBroadphase::resetPool(dispatcher);
}

void QueryBroadphase::relist() {
    // The walk of btDbvt::rayTestInternal with every box crossed: the last child pushed goes first.
    leaves_.clear();
    for (const btDbvt& tree : m_sets) {
        if (!tree.m_root) continue;
        walk_.assign(1, tree.m_root);
        while (!walk_.empty()) {
            const btDbvtNode* node = walk_.back();
            walk_.pop_back();
            if (node->isinternal()) {
                walk_.push_back(node->childs[0]);
                // Pushed last, so taken first: a root with leaves A and B as its children 0 and 1
                // lists B, then A.
                walk_.push_back(node->childs[1]);
            } else {
                leaves_.push_back(node);
            }
        }
    }
    stale_ = false;
    // The area's leaves were picked from the old list, so they must be picked again.
    areaListed_ = false;
}

void QueryBroadphase::keepArea(const btVector3& low, const btVector3& high) {
    areaKept_ = true;
    areaListed_ = false;
    areaLow_ = low;
    areaHigh_ = high;
}

void QueryBroadphase::rayCandidates(const btVector3& from, const btVector3& to, std::vector<const btCollisionObject*>& objects) {
    // Must come before the area's list is used, since relisting also outdates that one.
    if (stale_) relist();
    objects.clear();
    // The ray's terms as Bullet's broadphase ray test takes them.
    const btVector3 direction = (to - from).normalized();
    btVector3 inverse;
    unsigned int signs[3];
    for (int k = 0; k < 3; ++k) {
        // A ray square to an axis gets a huge finite inverse, because an infinite one could give
        // NaN when multiplied by a zero distance.
        inverse[k] = direction[k] == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction[k];
        signs[k] = inverse[k] < 0.0f;
    }
    // The direction is a unit vector, so this is the segment's length: from (0, 5, 0) to (0, 1, 0)
    // gives direction (0, -1, 0) and 4.
    const btScalar lambdaMax = direction.dot(to - from);
    // Boxes clear of the segment's own bounds by more than any rounding are passed over first.
    const btVector3 slack(kClear, kClear, kClear);
    btVector3 low = from, high = from;
    low.setMin(to);
    high.setMax(to);
    low -= slack;
    high += slack;
    // The widened bounds must fit, or a leaf left out of the area's list could still be one this
    // segment needs.
    const bool inArea = areaKept_ && within(low, high, areaLow_, areaHigh_);
    if (inArea && !areaListed_) {
        areaLeaves_.clear();
        for (const btDbvtNode* leaf : leaves_)
            if (!clearOf(*leaf, areaLow_, areaHigh_)) areaLeaves_.push_back(leaf);
        areaListed_ = true;
    }
    for (const btDbvtNode* leaf : inArea ? areaLeaves_ : leaves_) {
        if (clearOf(*leaf, low, high)) continue;
        // No margin round the ray: a box's bounds are its own.
        btVector3 bounds[2] = {leaf->volume.Mins(), leaf->volume.Maxs()};
        // btRayAabb2 writes the entry distance here; only its yes or no is used.
        btScalar tmin = 1.0f;
        if (!btRayAabb2(from, inverse, signs, bounds, tmin, 0.0f, lambdaMax)) continue;
        const auto* proxy = static_cast<const btBroadphaseProxy*>(leaf->data);
        objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
}

} // namespace vd
