#pragma once
// One vehicle of the default holder, as the scene author sets it: the ten fields a fresh
// profile's vehicle record starts with.
#include "platform/core/Component.h"
#include "profile/PlayerDataSerializeable.h"

namespace vd {

class DataContainerCar : public Component, public PlayerCar {};

} // namespace vd
