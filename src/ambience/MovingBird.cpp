/*
 * Moves the bird from a position copied at start, so a move made elsewhere is overwritten at the
 * next physics step.
 */
#include "ambience/MovingBird.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

#include <cmath>

namespace vd {

void MovingBird::start() { tempPosition = transform().position(); }

void MovingBird::fixedUpdate() {
    tempPosition.x += horizontalSpeed;
    // Replaces the height instead of adding to it, so the starting y is not kept.
    tempPosition.y = std::sin(static_cast<float>(Time::realtimeSinceStartup()) * verticalSpeed) * amplitude;
    transform().setPosition(tempPosition);
}

} // namespace vd
