#pragma once
// A sampled pose over an animator's bound bones. Each bone carries how much of it is keyed
// (0: the motion says nothing about that bone), so partial clips and empty states blend
// naturally: a foot-down pose moves only the leg it keys.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace vd {

struct BonePose {
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 position{0.0f};
    float rotationWeight = 0.0f; // 0..1
    float positionWeight = 0.0f; // 0..1
};

using Pose = std::vector<BonePose>;

// Blends `to` into `from` by t (0: from, 1: to), weighing each side by how much it keys a bone.
void crossfade(Pose& from, const Pose& to, float t);

// Weighted sum for blend trees: adds `sample` scaled by `weight` into `sum` (rotations summed in
// one hemisphere); `normalize` turns the sums into a pose.
void accumulate(Pose& sum, const Pose& sample, float weight);
void normalize(Pose& sum);

} // namespace vd
