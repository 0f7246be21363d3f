#pragma once
// The guide arrow: turns to point at the checkpoint the player must reach next, and hides its
// mesh while the rider is close to it or the race is over. Off in free riding.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"

namespace vd {

class Helper : public Component {
public:
    // Scene-set.
    float DistanceToHide = 6.0f; // m
    bool Started = false;        // kept for the scene author; nothing reads it

    // State.
    ObjectRef<GameObject> Target;

protected:
    void update() override;
};

} // namespace vd
