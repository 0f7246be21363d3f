/*
 * Fills one indexed triangle mesh in memory, vertices first and then the indices that refer to
 * them, and returns it as a new shared object on each call.
 */
#pragma once
// A level-sized piece of ground the benchmarks share: a 200 m square of gently rolling ground,
// 100 × 100 quads (20,000 triangles).
#include "platform/physics/Collider.h"

#include <cmath>
#include <memory>

namespace vd::bench {

inline std::shared_ptr<TriangleMesh> rollingGround() {
    constexpr int kQuads = 100;
    constexpr float kSize = 200.0f; // m
    auto mesh = std::make_shared<TriangleMesh>();
    for (int z = 0; z <= kQuads; ++z)
        for (int x = 0; x <= kQuads; ++x) {
            const float px = kSize * (static_cast<float>(x) / kQuads - 0.5f);
            const float pz = kSize * (static_cast<float>(z) / kQuads - 0.5f);
            mesh->vertices.push_back({px, 0.3f * std::sin(px * 0.1f) * std::cos(pz * 0.13f), pz});
        }
    // Must match the push order above, row by row along x with 101 vertices to a row: at(3, 2) is
    // 2 * 101 + 3 = 205.
    const auto at = [](int x, int z) { return static_cast<std::uint32_t>(z * (kQuads + 1) + x); };
    // Both triangles of a quad are wound so that their normals point up (+y).
    for (int z = 0; z < kQuads; ++z)
        for (int x = 0; x < kQuads; ++x)
            mesh->indices.insert(mesh->indices.end(),
                                 {at(x, z), at(x, z + 1), at(x + 1, z + 1), at(x, z), at(x + 1, z + 1), at(x + 1, z)});
    return mesh;
}

} // namespace vd::bench
