#pragma once
// Walkable geometry for a navigation mesh, in world space: the game hands in triangles and boxes
// (track surfaces, ramps, walls). Upward faces gentle enough become walkable; the rest only blocks.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace vd {

struct TriangleMesh;

// FNV-1a over `size` bytes, going on from `hash` (the offset basis to begin).
constexpr std::uint64_t kFnvOffsetBasis = 1469598103934665603ull;
std::uint64_t fnv1a(const void* data, std::size_t size, std::uint64_t hash = kFnvOffsetBasis);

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
