#pragma once
// The guard on the lap line: a rider crossing it without passing the checker first came the
// wrong way, and the race ends as a loss (with an explosion when the scene has one).
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"
#include "race/ExplosionController.h"

namespace vd {

class FinishLineController : public Component {
public:
    static inline ObjectRef<FinishLineController> instance;

    // Scene-set.
    ObjectRef<GameObject> cylinder;
    ObjectRef<ExplosionController> blast; // the line's own; unset: any in the scene

    // State.
    bool isValidFinishLineCrossing = false;
    float enterTime = 0.0f; // s; nothing sets it, so the wait counts from the scene start

    void gameOver();
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;

protected:
    void awake() override { instance = this; }

private:
    bool wrongWayCaught_ = false; // the bicycle's colliders enter one after another: one loss
};

} // namespace vd
