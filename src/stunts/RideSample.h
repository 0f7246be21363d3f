#pragma once
// What the trick reader sees of the bicycle in one physics step: how it lies and turns, which
// wheels touch, whether the rear wheel is driven, and the crash rule's impact and verdict.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace vd {

struct RideSample {
    float dt = 0.02f;                   // s since the last sample
    glm::quat rotation{1, 0, 0, 0};     // the frame's orientation
    glm::vec3 angularVelocity{0.0f};    // rad/s, world axes
    glm::vec3 position{0.0f};           // m, the frame's origin
    bool frontDown = true, rearDown = true; // the wheels on the ground
    bool rearDriven = false;            // the rider pedals: the rear wheel has motor torque
    float impact = 0.0f;                // m/s, the crash sensor's measure over its last steps
    bool crashed = false;               // the rider is off the bicycle
};

} // namespace vd
