#pragma once
// Walkable geometry for a navigation mesh, in world space: the game hands in triangles and boxes
// (track surfaces, ramps, walls). Upward faces gentle enough become walkable; the rest only blocks.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace vd {

struct TriangleMesh;

struct NavGeometry {
    std::vector<glm::vec3> vertices;       // m, world space
    std::vector<std::uint32_t> indices;    // three per triangle, wound outward

    // A mesh placed by `localToWorld`.
    void addTriangles(const TriangleMesh& mesh, const glm::mat4& localToWorld);
    // A box of `halfExtents` (m) about the origin of `localToWorld`: its top can be ridden, its
    // sides block.
    void addBox(const glm::mat4& localToWorld, glm::vec3 halfExtents);

    std::size_t triangleCount() const { return indices.size() / 3; }
    bool empty() const { return indices.empty(); }
    // Changes whenever any vertex or triangle does: tells a cached mesh from a stale one.
    std::uint64_t fingerprint() const;
};

} // namespace vd
