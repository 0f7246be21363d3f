#pragma once
// The lap line of a lap race and the direction checker placed before it: the checker makes the
// next crossing of the line valid; valid crossings count laps, and the last lap ends the race.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"

namespace vd {

class FinishPointMechanism : public Component {
public:
    // Scene-set.
    bool isfinishLineCorectChecker = false; // this volume is the checker, not the line
    ObjectRef<GameObject> hurdle;           // barrier the checker opens

    void onTriggerEnter(Collider& other) override;

private:
    void kitCarCrossed(Collider& other);
};

} // namespace vd
