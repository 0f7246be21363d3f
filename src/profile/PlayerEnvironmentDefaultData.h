#pragma once
// One environment of the default holder, as the scene author sets it.
#include "platform/core/Component.h"
#include "profile/PlayerDataSerializeable.h"

namespace vd {

class PlayerEnvironmentDefaultData : public Component, public PlayerEnvironment {};

} // namespace vd
