#pragma once
// A health kit: heals the player's rider and comes back 8 s later.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"
#include "platform/physics/PrimitiveColliders.h"

namespace vd {

class HealthKit : public Component {
public:
    static constexpr float kComeBackSeconds = 8.0f;

    // Scene-set.
    float healthToIncrease = 30.0f;
    ObjectRef<GameObject> Inner;          // the visible kit
    ObjectRef<CapsuleCollider> capCollider; // the kit's trigger

    void Reactive();
    void onTriggerEnter(Collider& other) override;
};

} // namespace vd
