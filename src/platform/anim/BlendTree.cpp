/*
 * Weighs each motion by the tightest limit that another motion sets on it, then scales the weights
 * to sum to 1.
 */
#include "platform/anim/BlendTree.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace vd {

std::vector<float> blendWeights2D(const std::vector<glm::vec2>& positions, glm::vec2 point) {
    const std::size_t n = positions.size();
    std::vector<float> weights(n, 0.0f);
    float total = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        float h = 1.0f;
        for (std::size_t j = 0; j < n && h > 0.0f; ++j) {
            if (i == j) continue;
            const glm::vec2 edge = positions[j] - positions[i];
            const float length2 = glm::dot(edge, edge);
            if (length2 <= 0.0f) continue; // duplicate positions share the band
            // With motions at (0,0) and (2,0), the point (0.5,0) gives 1 - 1/4 = 0.75 for the
            // first and 0.25 for the second.
            h = std::min(h, 1.0f - glm::dot(point - positions[i], edge) / length2);
        }
        weights[i] = std::max(h, 0.0f);
        total += weights[i];
    }
    // Dividing by a zero total would spread NaN, so the first motion then plays alone.
    if (total > 0.0f)
        for (float& w : weights) w /= total;
    else if (n > 0)
        weights[0] = 1.0f;
    return weights;
}

} // namespace vd
