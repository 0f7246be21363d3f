#pragma once
// Dust kicked up behind the rear wheel on dirt and sand, more the faster the bicycle goes and the
// more the tyre slips, and a puff where the bicycle lands after a jump. Only seen: it runs in drawn
// frames alone and never touches the ride.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/render/Color.h"

namespace vd {

class bicycle_code;
class ParticleSystem;

class WheelDust : public Component {
public:
    float fullRate = 40.0f;      // particles per second at 40 km/h with no slip
    float slipRate = 60.0f;      // particles per second added at full slip
    float landingPuff = 24.0f;   // particles of a puff after a second in the air
    float landingAirTime = 0.3f; // s in the air before a landing puffs
    Color colour = rgb(0xE6D8BE);  // dry earth, lighter than every world's tracks so it reads against them

    // Particles per second at `speed` km/h with the tyre slipping by `slip` (0..1).
    float rateAt(float speed, float slip) const;

protected:
    void start() override;
    void lateUpdate() override;
    void onDestroy() override; // the dust goes with its bicycle

private:
    ObjectRef<bicycle_code> bike_;
    ObjectRef<ParticleSystem> dust_;
    float owed_ = 0.0f;    // particles due but not yet emitted
    float airborne_ = 0.0f; // s since the rear wheel left the ground
};

} // namespace vd
