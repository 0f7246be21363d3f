/*
 * Slides the object along a straight line to its parking spot, restarting from the offset whenever
 * it is enabled.
 */
#include "menu/ShowroomEntrance.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

#include <algorithm>

namespace vd {

void ShowroomEntrance::onEnable() {
    elapsed_ = 0.0f;
    transform().setPosition(parkedAt + fromOffset);
}

void ShowroomEntrance::update() {
    if (elapsed_ >= seconds) return;
    elapsed_ = std::min(seconds, elapsed_ + Time::deltaTime());
    const float t = elapsed_ / seconds;
    // Cubic ease-out: halfway through the time, 1 - 0.125 = 0.875 of the way is covered.
    const float eased = 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
    transform().setPosition(parkedAt + fromOffset * (1.0f - eased));
}

} // namespace vd
