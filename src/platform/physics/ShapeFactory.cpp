/*
 * Turns a collider's description and its object's scale into a Bullet shape, with the volume and
 * moments per kg used to split a body's mass. Boxes, spheres and capsules are built at their
 * scaled size, with half extents and radii kept at 1e-4 or more. A mesh is built from its own
 * arrays and scaled afterwards, and its volume and moments stay zero.
 */
#include "platform/physics/ShapeFactory.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <cmath>

namespace vd {
namespace {

constexpr float kPi = 3.14159265f;

float largest(float a, float b) { return std::max(std::abs(a), std::abs(b)); }

BuiltShape buildMesh(const ColliderShape& desc, glm::vec3 scale) {
    BuiltShape built;
    if (!desc.mesh || desc.mesh->triangleCount() == 0 || desc.mesh->vertices.empty()) return built;
    const TriangleMesh& mesh = *desc.mesh;
    // Bullet reads the indices and vertices in place, so the result must share ownership of the
    // mesh for as long as the shape lives.
    built.mesh = desc.mesh;
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(mesh.triangleCount());
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh.indices.data());
    part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
    part.m_numVertices = static_cast<int>(mesh.vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh.vertices.data());
    part.m_vertexStride = sizeof(glm::vec3);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    // The shape keeps a plain pointer to these arrays; on the heap, their address holds when the
    // result is moved.
    built.meshArrays = std::make_unique<btTriangleIndexVertexArray>();
    built.meshArrays->addIndexedMesh(part, PHY_INTEGER);
    auto shape = std::make_unique<btBvhTriangleMeshShape>(built.meshArrays.get(), true);
    if (scale != glm::vec3(1.0f)) shape->setLocalScaling(toBt(glm::abs(scale)));
    built.shape = std::move(shape);
    return built;
}

} // namespace

BuiltShape buildShape(const ColliderShape& desc, glm::vec3 scale) {
    BuiltShape built;
    switch (desc.kind) {
    case ColliderShape::Kind::Box: {
        const glm::vec3 h = glm::max(glm::abs(desc.halfExtents * scale), glm::vec3(1e-4f));
        built.shape = std::make_unique<btBoxShape>(toBt(h));
        built.volume = 8.0f * h.x * h.y * h.z;
        // Solid box from half extents: (1, 2, 3) gives (4 + 9) / 3, about 4.33, about x.
        built.unitInertia = glm::vec3(h.y * h.y + h.z * h.z, h.x * h.x + h.z * h.z, h.x * h.x + h.y * h.y) / 3.0f;
        break;
    }
    case ColliderShape::Kind::Sphere: {
        // A sphere can't be stretched, so the largest axis scale counts: radius 0.5 under scale
        // (1, 2, 1) becomes 1.
        const float r = std::max(desc.radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}), 1e-4f);
        built.shape = std::make_unique<btSphereShape>(r);
        built.volume = 4.0f / 3.0f * kPi * r * r * r;
        built.unitInertia = glm::vec3(0.4f * r * r);
        break;
    }
    case ColliderShape::Kind::Capsule: {
        const int axis = desc.direction < 0 || desc.direction > 2 ? 1 : desc.direction;
        const float along = std::abs(scale[axis]);
        const float across = largest(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
        const float r = std::max(desc.radius * across, 1e-4f);
        // Bullet wants the length between the cap centres. Radius 0.5 and height 2 along y under
        // scale (1, 2, 3) give r = 1.5 and 4 - 3 = 1; a height below the two radii gives 0, a
        // plain sphere.
        const float cylinder = std::max(desc.height * along - 2.0f * r, 0.0f);
        if (axis == 0) built.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
        else if (axis == 2) built.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
        else built.shape = std::make_unique<btCapsuleShape>(r, cylinder);
        built.volume = kPi * r * r * cylinder + 4.0f / 3.0f * kPi * r * r * r;
        // As a solid cylinder of the full length: close enough for a mass split.
        const float length = cylinder + 2.0f * r;
        const float acrossMoment = (3.0f * r * r + length * length) / 12.0f;
        built.unitInertia = glm::vec3(acrossMoment);
        built.unitInertia[axis] = 0.5f * r * r;
        break;
    }
    case ColliderShape::Kind::Mesh:
        return buildMesh(desc, scale);
    }
    return built;
}

} // namespace vd
