#pragma once
// Explosive barrels a level stands by the track: the player riding into them sets them off, and
// the blast costs one damage event.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "race/ExplosionController.h"

namespace vd {

class ExplosiveHazard : public Component {
public:
    // Scene-set.
    ObjectRef<ExplosionController> blast;

    bool spent() const { return spent_; }

    void onTriggerEnter(Collider& other) override;

private:
    bool spent_ = false; // a bicycle's colliders enter one after another: one blast
};

} // namespace vd
