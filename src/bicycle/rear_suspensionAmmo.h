#pragma once
// The rear shock absorber's visual: points at its mount and stretches its spring with the swing arm.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"

namespace vd {

class rear_suspensionAmmo : public Component {
public:
    ObjectRef<GameObject> target;        // what the shock points at
    ObjectRef<GameObject> ammoSpring;    // the spring visual, scaled
    ObjectRef<GameObject> pendulumAngle; // the swing arm whose turn drives the scale

protected:
    void update() override;
};

} // namespace vd
