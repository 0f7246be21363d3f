#include "platform/services/CarKitSteeringWheel.h"

#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace vd {

float CarKitSteeringWheel::input() const {
    if (maximumAngle <= 0.0f) return 0.0f;
    return std::round(std::clamp(angle_ / maximumAngle, -1.0f, 1.0f) * 100.0f) / 100.0f;
}

bool CarKitSteeringWheel::grab(glm::vec2 pointer) {
    if (glm::length(pointer) < kDeadRadius) return false;
    pointerAngle_ = glm::degrees(std::atan2(pointer.y, pointer.x));
    return true;
}

void CarKitSteeringWheel::press(glm::vec2 pointerFromCentre) { pressing_ = grab(pointerFromCentre) || pressing_; }

void CarKitSteeringWheel::drag(glm::vec2 pointerFromCentre) {
    if (!pressing_) return;
    const float previous = pointerAngle_;
    if (!grab(pointerFromCentre)) return;
    // The shorter way round, so crossing the left side of the wheel doesn't jump a full turn.
    const float turn = std::remainder(pointerAngle_ - previous, 360.0f);
    // Counter-clockwise on screen turns the wheel left.
    angle_ = std::clamp(angle_ - turn, -maximumAngle, maximumAngle);
}

void CarKitSteeringWheel::update() {
    if (pressing_) return;
    const float back = releaseSpeed * Time::deltaTime();
    angle_ = std::abs(angle_) <= back ? 0.0f : angle_ - std::copysign(back, angle_);
}

void CarKitSteeringWheel::onDisable() {
    pressing_ = false;
    angle_ = 0.0f;
}

} // namespace vd
