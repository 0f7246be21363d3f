#pragma once
// The lap line of a lap race and the direction checker placed before it: the checker makes the
// next crossing of the line valid; a valid crossing counts a lap once the gate that ends the lap
// is passed, and the crossing after the last lap ends the race with the player's place. An AI
// rider is home at the line once it has ridden the laps of its route.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"

#include <vector>

namespace vd {

class CheckPoint;

class FinishPointMechanism : public Component {
public:
    // Scene-set.
    bool isfinishLineCorectChecker = false;  // this volume is the checker, not the line
    ObjectRef<GameObject> hurdle;            // barrier the checker opens
    std::vector<ObjectRef<CheckPoint>> lapEnds; // the line: the gate that ends lap n is entry n - 1; none, no gates asked

    void onTriggerEnter(Collider& other) override;

private:
    void kitCarCrossed(Collider& other);
    void aiRiderCrossed(const Collider& other);
    void playerCrossed();
    bool lapRidden(int lap) const;
};

} // namespace vd
