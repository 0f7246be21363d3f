#pragma once
// Marks the lip of a jump a rider can flip off (a tabletop's): the object stands at
// the middle of the lip's edge, facing the way the jump is ridden. The stunt bot rides for them.
#include "platform/core/Component.h"

namespace vd {

class JumpLip : public Component {
public:
    float runUp = 45.0f; // m of straight riding the jump wants before its foot
    float foot = 4.0f;   // m from the foot of the take-off to the lip, along the ground
};

} // namespace vd
