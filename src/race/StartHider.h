#pragma once
// One-shot triggers that stage the start: `StartHider` hides its own object (a start prop) when
// the player's bicycle rides in; `VehicleSwitcher` restarts the HUD's curtain fade and then hides
// itself.
#include "platform/core/Component.h"

namespace vd {

class StartHider : public Component {
public:
    void onTriggerEnter(Collider& other) override;
};

class VehicleSwitcher : public Component {
public:
    void onTriggerEnter(Collider& other) override;
};

} // namespace vd
