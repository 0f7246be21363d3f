/*
 * Computes the roll from accumulated frame time and holds local x and y rotation at 0.
 */
#include "ambience/Rotator.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

#include <cmath>

namespace vd {

void Rotator::update() {
    _Time += Time::deltaTime();
    transform().setLocalEulerAngles({0.0f, 0.0f, std::sin(_Time / _Period) * _Angle});
}

} // namespace vd
