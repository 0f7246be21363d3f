#pragma once
// Weights of a 2D blend tree's motions at a point of its two parameters, by gradient-band
// interpolation: each motion's weight falls off linearly toward every other motion, so a point
// on a motion gets it alone, and weights change smoothly and sum to 1.
#include <glm/vec2.hpp>
#include <vector>

namespace vd {

std::vector<float> blendWeights2D(const std::vector<glm::vec2>& motionPositions, glm::vec2 point);

} // namespace vd
