#pragma once
// Builds Bullet shapes from collider descriptions (physics sources only).
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"

#include <memory>

namespace vd {

// A built shape with whatever it points into (a mesh's vertex arrays).
struct BuiltShape {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> meshArrays;
    TriangleMeshPtr mesh;
    float volume = 0.0f;          // m³, for the body's mass split
    glm::vec3 unitInertia{0.0f};  // principal moments per kg about the shape's centre
    explicit operator bool() const { return static_cast<bool>(shape); }
};

// Empty when the description cannot be built (a mesh without triangles).
BuiltShape buildShape(const ColliderShape& desc, glm::vec3 scale);

} // namespace vd
