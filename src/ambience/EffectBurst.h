#pragma once
// A one-shot effect: each time its object is shown, the particle system on it bursts once (an
// explosion's fireball, whose emission stays off otherwise).
#include "platform/core/Component.h"

namespace vd {

class EffectBurst : public Component {
public:
    int particles = 80;

protected:
    void onEnable() override;
};

} // namespace vd
