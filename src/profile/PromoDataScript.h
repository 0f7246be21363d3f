#pragma once
// One promotion of the default holder, as the scene author sets it.
#include "platform/core/Component.h"
#include "profile/PromoDataSrialized.h"

namespace vd {

class PromoDataScript : public Component, public PromoDataSerializeableScript {};

} // namespace vd
