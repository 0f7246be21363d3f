/*
 * Turns pointer movement into orbit velocity: the axes, scaled by frame time and sensitivity, are
 * added to velocityX and velocityY.
 */
#include "ambience/OrbitCamera.h"

#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace vd {

glm::vec2 OrbitCamera::touchPadAxes() {
    constexpr float kAxisPerPixel = 0.1f; // as the mouse axes count
    glm::vec2 axes(Input::getAxis("Camera X"), Input::getAxis("Camera Y"));
    // A drag of 10 pixels in one frame adds 1 to its axis.
    if (Input::touchCount() > 0) axes += Input::getTouch(0).deltaPosition * kAxisPerPixel;
    return axes;
}

void OrbitCamera::addDrag() {
    const glm::vec2 pointer = touchPadAxes();
    const float dt = Time::deltaTime();
    // While sensitivity is 0 a drag adds nothing.
    velocityX += xSpeed * pointer.x * speed * 0.025f * dt * sensitivity;
    velocityY += ySpeed * pointer.y * 0.045f * dt * sensitivity;
}

float OrbitCamera::yawOffset() const { return target ? target->transform().eulerAngles().y : 0.0f; }

} // namespace vd
