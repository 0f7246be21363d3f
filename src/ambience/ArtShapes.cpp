/*
 * Builds scenery from one deterministic integer hash: noise() blends the hashes of a cell's four
 * corners, and lumpyBall() dents a sphere with them, so equal inputs give equal shapes.
 */
#include "ambience/ArtShapes.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace vd::SceneryArt {

float hash(int a, int b, int c) {
    // Unsigned arithmetic lets the products wrap, where signed overflow would be undefined.
    std::uint32_t h = static_cast<std::uint32_t>(a) * 374761393u + static_cast<std::uint32_t>(b) * 668265263u +
                      static_cast<std::uint32_t>(c) * 2147483647u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

float noise(float x, float y, int seed) {
    // Floor, not truncation, keeps fractions positive below zero: x = -0.25 gives cell -1 and
    // fraction 0.75.
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(ix), fy = y - static_cast<float>(iy);
    const auto s = [](float t) { return t * t * (3.0f - 2.0f * t); };
    const float a = hash(ix, iy, seed), b = hash(ix + 1, iy, seed), c = hash(ix, iy + 1, seed), d = hash(ix + 1, iy + 1, seed);
    return glm::mix(glm::mix(a, b, s(fx)), glm::mix(c, d, s(fx)), s(fy));
}

void lumpyBall(MeshBuilder& b, glm::vec3 centre, glm::vec3 radii, float roughness, int seed) {
    constexpr int kRings = 4, kSegments = 7;
    const auto point = [&](int r, int s) {
        const float theta = glm::pi<float>() * static_cast<float>(r) / kRings;
        const float phi = glm::two_pi<float>() * static_cast<float>(s % kSegments) / kSegments;
        // Roughness 0.2 scales points by 0.9 to 1.1; the poles stay unmoved so that all segments
        // meet there, and the modulo closes the seam.
        const float bump = 1.0f + roughness * (hash(r, s % kSegments, seed) - 0.5f) * (r == 0 || r == kRings ? 0.0f : 1.0f);
        return centre + glm::vec3(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)) * radii * bump;
    };
    for (int r = 0; r < kRings; ++r)
        for (int s = 0; s < kSegments; ++s) {
            // The rings touching a pole get one triangle per segment, since the other would have
            // no area.
            if (r > 0) b.triangle(point(r, s), point(r, s + 1), point(r + 1, s + 1));
            if (r + 1 < kRings) b.triangle(point(r, s), point(r + 1, s + 1), point(r + 1, s));
        }
}

} // namespace vd::SceneryArt
