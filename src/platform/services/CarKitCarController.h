#pragma once
// The car kit's vehicle controller. The touch bridge collects the ones in a scene at start and
// keeps them; this game's vehicles are bicycles, so the kit's cars carry no driving logic here.
#include "platform/core/Component.h"

namespace vd {

class CarKitCarController : public Component {};

} // namespace vd
