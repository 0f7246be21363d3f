#pragma once
// An indicator hidden in the car mode the profile keeps (its `CurrentMode` 1).
#include "platform/core/Component.h"

namespace vd {

class IndicatorController : public Component {
protected:
    void start() override;
};

} // namespace vd
