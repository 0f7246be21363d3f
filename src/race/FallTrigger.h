#pragma once
// A fall zone under the track: the player's bicycle falling in is offered the reset. A bicycle
// has several colliders; the fall counts when the first of them enters.
#include "platform/core/Component.h"
#include "race/RaceTags.h"

namespace vd {

class FallTrigger : public Component {
public:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    BodiesInside inside_;
};

} // namespace vd
