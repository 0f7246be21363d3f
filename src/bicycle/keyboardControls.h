#pragma once
// Desktop input source: the "Vertical"/"Horizontal" axes (keys and gamepad) and a few keys,
// written into the hub while they are in use.
#include "bicycle/HubControl.h"
#include "bicycle/controlHub.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"

#include <cstdint>

namespace vd {

class keyboardControls : public Component {
public:
    // Scene-set.
    ObjectRef<GameObject> ctrlHub;
    ObjectRef<controlHub> outsideControls;
    bool isAi = false; // keep the hub set by the template instead of looking up "gameScenario"

    // The forward axis is scaled down so that a held key stays just under the bicycle's
    // strongest-pedalling threshold (0.9); only the full-throttle key reaches 1.
    static constexpr float kForwardAxisDivisor = 1.112f;
    static constexpr float kMassShiftStep = 0.1f; // per frame while a weight key is held
    static constexpr float kBrakeThreshold = 0.1f; // back on the forward axis past this holds the brake

protected:
    void start() override;
    void update() override;

private:
    HubControl<float> throttle_, steer_, weightFore_, weightSide_;
    HubControl<bool> brake_, rearBrake_, restart_, fullRestart_;
    std::int64_t reversePressStep_ = -1; // physics steps done when the reverse key went down; -1: none waiting
};

} // namespace vd
