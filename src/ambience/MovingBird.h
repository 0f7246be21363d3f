#pragma once
// A bird drifting across the sky: it moves along x at a steady pace each physics step and bobs
// about world height 0 with the real time since start.
#include "platform/core/Component.h"

#include <glm/glm.hpp>

namespace vd {

class MovingBird : public Component {
public:
    float horizontalSpeed = 0.05f; // m per physics step
    float verticalSpeed = 1.0f;    // rad of the bob per second
    float amplitude = 1.0f;        // m
    glm::vec3 tempPosition{0.0f};  // state

protected:
    void start() override;
    void fixedUpdate() override;
};

} // namespace vd
