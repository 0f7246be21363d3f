#pragma once
// The two speed curves that shape how a bicycle answers its rider: how far the front wheel may
// steer at a speed, and how much of the legs' torque the rider still has at a speed.
#include "platform/core/AnimationCurve.h"

namespace vd {

// Steer limit (degrees) by speed (km/h) that gives a held full lock about the same turn rate at
// every riding speed: the angle at which a wheel `wheelbase` m behind the front would turn the
// bicycle at `turnRate` degrees per second, plus `understeer` degrees per m/s² of the cornering
// that turn asks for (the tyres slip more the harder they corner), never more than `maxAngle`.
AnimationCurve evenTurnRateSteerLimit(float wheelbase, float turnRate, float understeer, float maxAngle);

// Share of the legs' torque by speed (km/h): legs give a fixed power, so the push falls as the
// speed rises. `startShare` at a standstill (held up to where the power runs out), 1 at `fullPowerAt`
// km/h, and falling on past it.
AnimationCurve powerLimitedLegs(float startShare, float fullPowerAt);

} // namespace vd
