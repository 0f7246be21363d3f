#pragma once
// Signed distances of simple 2D shapes (negative inside), for drawing sprites in code.
#include <algorithm>
#include <glm/glm.hpp>

namespace vd::sdf {

inline float circle(glm::vec2 p, glm::vec2 centre, float radius) { return glm::length(p - centre) - radius; }

// A box of half-size `half` centred on the origin, its corners rounded by `radius`.
inline float box(glm::vec2 p, glm::vec2 half, float radius) {
    const glm::vec2 q = glm::abs(p) - half + glm::vec2(radius);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// A capsule around the segment a..b.
inline float segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius) {
    const glm::vec2 pa = p - a, ba = b - a;
    const float h = glm::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - radius;
}

} // namespace vd::sdf
