#pragma once
// Dual virtual joystick: the right stick steers and pedals, the left stick shifts the rider's
// weight, and named buttons work the rear brake, restart and reverse. It sits on the UI object
// that holds the sticks and buttons and takes their pointer events; every release lets go of
// everything.
#include "bicycle/controlHub.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTypes.h"

#include <glm/vec3.hpp>

namespace vd {

class mobileControls : public Component, public PointerHandler {
public:
    // Scene-set.
    ObjectRef<Image> bgImgJoyRight, bgImgJoyLeft; // right: steer and pedal; left: weight (pivot bottom-right)

    // The left stick only answers in the lower part of the screen.
    static constexpr float kLeftStickMaxY = 170.0f; // px

    // State.
    ObjectRef<Image> joystickImg, joystickImgLeft;      // knobs: first child of each background
    glm::vec3 inputVector{0.0f}, inputVectorLeft{0.0f}; // x sideways, z up-down, y always 0
    ObjectRef<GameObject> ctrlHub;
    ObjectRef<controlHub> outsideControls;

    void onDrag(const PointerEvent& e) override;
    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;

    // A point relative to a background's pivot (its bottom-right corner), over the background's
    // size, as a stick vector no longer than 1: -1..1 sideways and up-down.
    static glm::vec3 stickVector(glm::vec2 localPoint, glm::vec2 size);

protected:
    void start() override;

private:
    // Moves one stick and its knob to the pointer; false when the background can't take it.
    static bool moveStick(const Image* background, Image* knob, glm::vec3& vector, glm::vec2 screenPoint);
};

} // namespace vd
