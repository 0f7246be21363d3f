#pragma once
// A garage bicycle's entrance: the garage enables it when it brings the bicycle in.
#include "platform/core/Component.h"

#include <glm/vec3.hpp>

namespace vd {

// Rolls the bicycle onto the stage each time it is enabled: from `fromOffset` behind its parking
// spot to the spot, easing out over `seconds`.
class ShowroomEntrance : public Component {
public:
    glm::vec3 parkedAt{0.0f};
    glm::vec3 fromOffset{-3.5f, 0.0f, 0.0f}; // m
    float seconds = 0.7f;

protected:
    void onEnable() override;
    void update() override;

private:
    float elapsed_ = 0.0f;
};

} // namespace vd
