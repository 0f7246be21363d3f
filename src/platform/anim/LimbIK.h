#pragma once
// Inverse kinematics on plain transforms: a two-bone limb (upper, middle, end) reaching for a
// goal, and a bone turning to look at a point.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace vd {

class Transform;

struct LimbChain {
    Transform* upper = nullptr;  // shoulder joint (arm) or hip joint (upper leg)
    Transform* middle = nullptr; // elbow or knee
    Transform* end = nullptr;    // hand or foot
};

// Turns upper and middle so that `end` moves `weight` of the way to `goal` (world space). The
// limb bends in the plane that holds `bendHint` (a world direction the middle joint points to);
// an out-of-reach goal straightens the limb toward it.
void solveLimb(const LimbChain& limb, glm::vec3 goal, float weight, glm::vec3 bendHint);

// Turns `bone` so that its forward (local +z) swings toward `target`, by `weight` of the way and
// at most `maxDegrees`.
void lookAt(Transform& bone, glm::vec3 target, float weight, float maxDegrees);

// The rotation that turns direction a onto direction b (both non-zero).
glm::quat rotationBetween(glm::vec3 a, glm::vec3 b);

} // namespace vd
