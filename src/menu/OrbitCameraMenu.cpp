/*
 * Adds the first touch's movement to the orbit velocities of the base camera.
 */
#include "menu/OrbitCameraMenu.h"

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/UiLayout.h"

namespace vd {

void OrbitCameraMenu::addDrag() {
    if (Input::touchCount() == 0) return;
    const Touch touch = Input::getTouch(0);
    // Ownership is decided once, when the touch begins, so a drag that later slides over a control
    // still turns the camera.
    if (touch.phase == TouchPhase::Began) dragging_ = UiLayout::hitTest(touch.position) == nullptr;
    if (!dragging_) return;
    const glm::vec2 drag = touch.deltaPosition; // px since the last frame, y up
    velocityX += xSpeed * drag.x * speed * 0.02f;
    velocityY += ySpeed * drag.y * 0.02f;
}

void OrbitCameraMenu::onNoTarget() { Log::warning("Orbit Camera - No Target Set"); }

} // namespace vd
