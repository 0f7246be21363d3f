#include "platform/nav/NavGeometry.h"

#include "platform/physics/Collider.h"

#include <array>
#include <cstring>

namespace vd {

void NavGeometry::addTriangles(const TriangleMesh& mesh, const glm::mat4& localToWorld) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (const glm::vec3& v : mesh.vertices) vertices.push_back(glm::vec3(localToWorld * glm::vec4(v, 1.0f)));
    for (std::uint32_t i : mesh.indices) indices.push_back(base + i);
}

void NavGeometry::addBox(const glm::mat4& localToWorld, glm::vec3 halfExtents) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 local{corner & 1 ? halfExtents.x : -halfExtents.x, corner & 2 ? halfExtents.y : -halfExtents.y,
                              corner & 4 ? halfExtents.z : -halfExtents.z};
        vertices.push_back(glm::vec3(localToWorld * glm::vec4(local, 1.0f)));
    }
    // Corner bits: 1 = +x, 2 = +y, 4 = +z. Each face is two triangles, clockwise seen from
    // outside (left-handed, y up), so the top's normal points up.
    static constexpr std::array<std::uint32_t, 36> kFaces{
        2, 6, 7, 2, 7, 3, // top (+y)
        0, 1, 5, 0, 5, 4, // bottom (-y)
        0, 2, 3, 0, 3, 1, // back (-z)
        4, 5, 7, 4, 7, 6, // front (+z)
        0, 4, 6, 0, 6, 2, // left (-x)
        1, 3, 7, 1, 7, 5, // right (+x)
    };
    for (std::uint32_t i : kFaces) indices.push_back(base + i);
}

std::uint64_t fnv1a(const void* data, std::size_t size, std::uint64_t hash) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}

std::uint64_t NavGeometry::fingerprint() const {
    // Over the raw bytes of both arrays.
    const std::uint64_t hash = fnv1a(vertices.data(), vertices.size() * sizeof(glm::vec3));
    return fnv1a(indices.data(), indices.size() * sizeof(std::uint32_t), hash);
}

} // namespace vd
