#pragma once
// A prop car that stands until told: `moveForward` (an animation event or a control) stops its
// animation. Its move to `target` runs while `moveNext` is set, which nothing sets.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"

namespace vd {

class CarMoveScript : public Component {
public:
    bool moveNext = false;
    ObjectRef<GameObject> target;
    float speed = 5.0f; // m/s

    void moveForward();

protected:
    void start() override { moveNext = false; }
    void update() override;
};

} // namespace vd
