#pragma once
// The rider's animation controller: a riding blend on "lean" and "moveAlong" (layer 0), the
// stunt clips on their triggers (layer 1), backward pedalling (layer 2) and the foot-down stop
// pose (layer 3). Built once and shared by every rider.
#include "platform/anim/AnimatorController.h"

#include <memory>

namespace vd {

namespace RiderLayers {
inline constexpr int Riding = 0;
inline constexpr int Stunts = 1;
inline constexpr int BackPedal = 2;
inline constexpr int FootDown = 3;
} // namespace RiderLayers

std::shared_ptr<const AnimatorController> riderAnimatorController();

} // namespace vd
