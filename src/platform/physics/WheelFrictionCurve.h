#pragma once
// A tyre's grip against slip: from (0, 0) up to the extremum (zero slope there), down to the
// asymptote (zero slope there), flat beyond. `stiffness` scales the whole curve; lowering it makes
// the tyre slide.
namespace vd {

struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.0f;

    // Friction coefficient at |slip|.
    float evaluate(float slip) const;
};

} // namespace vd
