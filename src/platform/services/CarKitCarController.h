#pragma once
// The car kit's vehicle controller. The touch bridge collects the ones in a scene at start and
// keeps them; this game's vehicles are bicycles, so the kit's cars carry no driving logic here.
#include "platform/core/Component.h"

namespace vd {

class CarKitCarController : public Component {
public:
    float brakeInput = 0.0f; // 0..1, the brake the car is given (its brake lights follow it)
};

} // namespace vd
