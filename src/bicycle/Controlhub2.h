#pragma once
// A component some scene objects carry beside the control hub; it holds nothing and does nothing.
#include "platform/core/Component.h"

namespace vd {

class Controlhub2 : public Component {};

} // namespace vd
