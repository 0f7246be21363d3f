/*
 * Turns a slip of either sign into a grip coefficient, choosing a piece of the curve by the slip's
 * size.
 */
#include "platform/physics/WheelFrictionCurve.h"

#include <algorithm>
#include <cmath>

namespace vd {

float WheelFrictionCurve::evaluate(float slip) const {
    const float s = std::abs(slip);
    float value;
    if (s <= 0.0f || extremumSlip <= 0.0f) {
        value = s <= 0.0f ? 0.0f : extremumValue;
    } else if (s < extremumSlip) {
        // Hermite piece with slope 2·value/slip at the origin and 0 at the extremum.
        const float t = s / extremumSlip;
        value = extremumValue * t * (2.0f - t);
    } else if (s < asymptoteSlip) {
        // The earlier tests leave extremumSlip <= s < asymptoteSlip, so the divisor is above zero.
        // With the default curve, slip 0.6 gives t = 0.5 and a value of 0.75.
        const float t = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
        const float smooth = t * t * (3.0f - 2.0f * t);
        value = extremumValue + (asymptoteValue - extremumValue) * smooth;
    } else {
        value = asymptoteValue;
    }
    return std::max(0.0f, value * stiffness);
}

} // namespace vd
