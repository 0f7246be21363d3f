#pragma once
// The rider's health meets the bicycle's knocks: a hard impact of the player's bicycle (softer
// than one that throws the rider) costs one damage event on the HUD, at most one a second, so a
// rough landing or a wall hurts before it ends the race.
#include "bicycle/CrashSensor.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace vd {

class ImpactDamage : public Component {
public:
    // Settings.
    float damageImpact = 3.0f;   // m/s of impact that hurts (the sensor's crash is at 4.5)
    float quietSeconds = 1.0f;   // s between two damage events

    // State.
    ObjectRef<CrashSensor> sensor; // default: the one on the same object

protected:
    void start() override;
    void fixedUpdate() override;

private:
    double lastHit_ = -1e9; // s of scaled time
};

} // namespace vd
