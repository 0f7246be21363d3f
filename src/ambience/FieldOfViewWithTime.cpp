/*
 * Each enable restarts the zoom, and physics steps narrow it; without a camera the value still
 * advances.
 */
#include "ambience/FieldOfViewWithTime.h"

#include "platform/core/Time.h"

#include <algorithm>

namespace vd {

void FieldOfViewWithTime::apply() {
    if (Camera* c = camera.get()) c->fieldOfView = currentFieldOfView;
}

void FieldOfViewWithTime::onEnable() {
    currentFieldOfView = StartFielOfView;
    apply();
}

void FieldOfViewWithTime::fixedUpdate() {
    // From 60 degrees the floor is reached after 2 s.
    currentFieldOfView = std::max(currentFieldOfView - kNarrowingRate * Time::fixedDeltaTime(), kFloor);
    apply();
}

} // namespace vd
