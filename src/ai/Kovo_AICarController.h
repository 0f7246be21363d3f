#pragma once
// Rides an opponent bicycle round its route through the bicycle's own control hub, as a player's
// input would. Each physics step: the path finder's way to the next waypoint, six obstacle rays
// that push the steering away from what lies ahead and beside, the hub fed with throttle and
// steering, then recovery: backing off with mirrored steering when stuck, and standing the
// bicycle back up on the path when it has lain on its side. Brake zones cap the speed.
#include "ai/AIRiderNavigation.h"

namespace vd {

class Collider;

class Kovo_AICarController : public AIRiderNavigation {
public:
    // The run's record, for the report.
    float longestStuckSeconds = 0.0f; // s, the longest stop in a row
    int resets = 0;                   // back-offs when stuck, and stand-ups after falls
    bool finished = false;            // counted home at the finish
    float finishClock = 0.0f;         // s on the race clock when it was

    // maximumSpeed back to its set-up value (2 s after a tip-over recovery halved it).
    void resetSpeed() { maximumSpeed = tempMaxSpeed; }
    // The finish counted this rider home, now on the race clock.
    void noteFinish();

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

protected:
    void fixedUpdate() override;
    // A controller switched off (the first rider home stops them all) lets go of its bicycle.
    void onDisable() override;

private:
    void navigate();
    void castRays();
    void feedHub(float dt);
    void recover(float dt);
    void standUp();

    float stuckSeconds_ = 0.0f; // s stuck in a row, now
};

} // namespace vd
