#include "menu/OrbitCameraMenu.h"

#include "platform/core/Log.h"
#include "platform/input/Input.h"

namespace vd {

void OrbitCameraMenu::addDrag() {
    if (Input::touchCount() == 0) return;
    const glm::vec2 drag = Input::getTouch(0).deltaPosition; // px since the last frame, y up
    velocityX += xSpeed * drag.x * speed * 0.02f;
    velocityY += ySpeed * drag.y * 0.02f;
}

void OrbitCameraMenu::onNoTarget() { Log::warning("Orbit Camera - No Target Set"); }

} // namespace vd
