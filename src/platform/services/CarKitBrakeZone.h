#pragma once
// The car kit's AI brake zone: a trigger volume (a collider beside this component) in which the
// AI riders hold their speed down to `targetSpeed`, before a sharp bend or a jump.
#include "platform/core/Component.h"

namespace vd {

class CarKitBrakeZone : public Component {
public:
    float targetSpeed = 10.0f; // km/h, the control hub's speed unit
};

} // namespace vd
