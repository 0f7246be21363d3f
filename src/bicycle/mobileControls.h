#pragma once
// Dual virtual joystick: the right stick steers and pedals, the left stick shifts the rider's
// weight, and named buttons work the rear brake, restart and reverse. The widget layer reports
// presses, drags and releases over the control; every release lets go of everything.
#include "bicycle/controlHub.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string>

namespace vd {

// A pointer over the control, in screen pixels with the origin at the bottom left.
struct JoystickPointer {
    glm::vec2 position{0.0f};
    glm::vec2 screenSize{0.0f};
    std::string objectName; // what the pointer pressed ("Stick", "Button_X", ...)
};

// A stick background's rectangle on screen: its pivot, at the bottom-right corner, and size (px).
struct JoystickRect {
    glm::vec2 pivot{0.0f};
    glm::vec2 size{0.0f};
    // The point relative to the pivot; none for a rectangle without area.
    std::optional<glm::vec2> localPoint(glm::vec2 screenPoint) const;
};

class mobileControls : public Component {
public:
    // Scene-set.
    ObjectRef<GameObject> bgImgJoyRight, bgImgJoyLeft; // right: steer and pedal; left: weight
    JoystickRect rightRect, leftRect;                  // where the backgrounds are laid out

    // The left stick only answers in the lower part of the screen.
    static constexpr float kLeftStickMaxY = 170.0f; // px

    // State.
    ObjectRef<GameObject> joystickImg, joystickImgLeft; // knobs: first child of each background
    glm::vec3 inputVector{0.0f}, inputVectorLeft{0.0f}; // x sideways, z up-down, y always 0
    ObjectRef<GameObject> ctrlHub;
    ObjectRef<controlHub> outsideControls;

    // Pointer events from the widget layer.
    void OnDrag(const JoystickPointer& pointer);
    void OnPointerDown(const JoystickPointer& pointer);
    void OnPointerUp(const JoystickPointer& pointer);

    // A point in a background's rectangle (pivot bottom-right) as a stick vector of length at
    // most 1: -1..1 sideways and up-down.
    static glm::vec3 stickVector(glm::vec2 localPoint, glm::vec2 size);

protected:
    void start() override;

private:
    // Moves one stick to the pointer; returns its new vector, or none when the point misses.
    std::optional<glm::vec3> moveStick(const JoystickRect& rect, GameObject* knob, glm::vec3& vector,
                                       glm::vec2 screenPoint);
};

} // namespace vd
