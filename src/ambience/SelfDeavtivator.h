#pragma once
// Hides its own object a while after each time it is shown (an effect, a hint).
#include "platform/core/Component.h"

namespace vd {

class SelfDeavtivator : public Component {
public:
    float deactiveTime = 10.0f; // s

protected:
    void onEnable() override;
};

} // namespace vd
