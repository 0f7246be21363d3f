#pragma once
// Box, sphere and capsule volumes; sizes in the object's local units (scaled with the object).
#include "platform/physics/Collider.h"

namespace vd {

class BoxCollider : public Collider {
public:
    glm::vec3 size() const { return size_; }
    void setSize(glm::vec3 size);
    ColliderShape shape() const override;

private:
    glm::vec3 size_{1.0f};
};

class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);
    ColliderShape shape() const override;

private:
    float radius_ = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);
    float height() const { return height_; } // end to end, caps included
    void setHeight(float height);
    int direction() const { return direction_; } // 0 x, 1 y, 2 z
    void setDirection(int axis);
    ColliderShape shape() const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

// Static triangle geometry (track surfaces, ramps). Under a moving rigidbody it is ignored with a
// warning: moving bodies need convex shapes.
class MeshCollider : public Collider {
public:
    const TriangleMeshPtr& sharedMesh() const { return mesh_; }
    void setSharedMesh(TriangleMeshPtr mesh);
    ColliderShape shape() const override;

private:
    TriangleMeshPtr mesh_;
};

} // namespace vd
