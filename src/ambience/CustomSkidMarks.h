#pragma once
// Feeds the scene's skid-mark strip builder from a wheel collider: a section every physics step
// at the wheel's contact, joined into one strip while the wheel stays on the ground.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/physics/WheelCollider.h"
#include "platform/services/SkidmarkStrips.h"

namespace vd {

class CustomSkidMarks : public Component {
public:
    ObjectRef<WheelCollider> wheelCollider; // from its own object
    ObjectRef<SkidmarkStrips> skidmarks;    // the scene's builder, found by type
    int lastSkidmark = -1;                  // previous section; -1: none
    float wheelSlipAmountSideways = 1.0f;
    float wheelSlipAmountForward = 1.0f;
    float startSlipValue = 0.25f;           // kept for the scene author; marks are laid regardless of slip

protected:
    void start() override;
    void fixedUpdate() override;
};

} // namespace vd
