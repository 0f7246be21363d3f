#pragma once
// The car kit's on-screen steering wheel: dragging a finger around its centre turns it up to
// `maximumAngle` either way; let go, it spins back to the centre. It reports -1 (full left)
// to 1 (full right) in steps of 0.01. Pointer positions are screen pixels relative to the
// wheel's centre, y up.
#include "platform/core/Component.h"

#include <glm/vec2.hpp>

namespace vd {

class CarKitSteeringWheel : public Component {
public:
    float maximumAngle = 270.0f; // degrees of wheel turn for full lock
    float releaseSpeed = 360.0f; // degrees per second back to the centre once let go

    float input() const;         // -1..1, in 0.01 steps
    float angle() const { return angle_; } // degrees, clockwise on screen is positive
    bool pressing() const { return pressing_; }

    void press(glm::vec2 pointerFromCentre);
    void drag(glm::vec2 pointerFromCentre);
    void release() { pressing_ = false; }

protected:
    void update() override;
    void onDisable() override;

private:
    // A pointer this close to the centre has no meaningful angle; it is ignored.
    static constexpr float kDeadRadius = 4.0f; // px
    bool grab(glm::vec2 pointerFromCentre);

    float angle_ = 0.0f;
    float pointerAngle_ = 0.0f; // degrees, counter-clockwise from screen right
    bool pressing_ = false;
};

} // namespace vd
