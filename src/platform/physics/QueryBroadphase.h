#pragma once
// The world's broadphase, which also answers ray casts' first question (which objects' bounds
// does the segment cross) without walking its trees for each ray. It keeps the leaves of both
// trees in the order Bullet's own ray walk meets them, relisted on the first cast after any
// change (objects added, removed or moved, or a step's pairing, which reshapes the trees), and
// tests each leaf's box with the same slab test. A leaf the segment crosses lies in boxes it
// also crosses, so the answer is the walk's own: the same objects, in the same order.
#include <btBulletDynamicsCommon.h>
#include <vector>

namespace vd {

class QueryBroadphase : public btDbvtBroadphase {
public:
    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* userPtr,
                                   int collisionFilterGroup, int collisionFilterMask, btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax, btDispatcher* dispatcher) override;
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    void resetPool(btDispatcher* dispatcher) override;

    // Replaces `objects` with those whose bounds the segment crosses.
    void rayCandidates(const btVector3& from, const btVector3& to, std::vector<const btCollisionObject*>& objects);
    // Until dropped, a segment within [low, high] looks only at the leaves that reach into it.
    void keepArea(const btVector3& low, const btVector3& high);
    void dropArea() { areaKept_ = false; }

private:
    void relist();

    std::vector<const btDbvtNode*> leaves_; // the dynamic tree's, then the fixed tree's
    std::vector<const btDbvtNode*> walk_;   // scratch of relist()
    bool stale_ = true;
    bool areaKept_ = false;
    bool areaListed_ = false; // areaLeaves_ picked from the leaves as they are listed now
    btVector3 areaLow_, areaHigh_;
    std::vector<const btDbvtNode*> areaLeaves_; // in the listed order
};

} // namespace vd
