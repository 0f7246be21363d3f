#pragma once
// A bot that rides the player's bicycle through the checkpoint chain by writing the player's
// control hub: it steers at the checkpoint the guide arrow points to (in free riding, at the next
// block trigger of the endless track), turns in early and brakes before a bend at a gate, eases
// off for sharp turns, holds back behind a slower rider close ahead,
// starts the race from the mission panel, takes the reset when it falls, crashes or sticks, and
// goes on from the pause menu a reset may bring up.
#include "bicycle/controlHub.h"
#include "platform/core/ComponentLookup.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

#include <vector>

namespace vd {

class CheckPoint;
class bicycle_code;

class RaceAutopilot : public Component {
public:
    // Settings.
    float cruiseSpeed = 34.0f;     // km/h on a straight
    float cornerSpeed = 14.0f;     // km/h when the target is far off the nose
    float fullSteerAngle = 25.0f;  // degrees off the nose for full lock
    float turnInDistance = 10.0f;  // m before a gate where it starts turning for the next one
    float turnInReach = 6.0f;      // m past the gate along the next leg it aims at, at the gate
    float brakeDistance = 18.0f;   // m before a gate where it slows for a hairpin there
    float followDistance = 10.0f;  // m ahead within which it holds back behind a slower rider
    float stuckSeconds = 4.0f;     // s below walking pace before a reset
    float crashedSeconds = 1.0f;   // s lying down before a reset
    bool quitWhenSettled = false;  // end the run once the results screen shows

protected:
    void start() override;
    void lateUpdate() override;

private:
    void drive(controlHub& hub);
    void takeReset(controlHub& hub);
    const GameObject* gateAfter(const GameObject& target);

    // Components it reads every frame, kept per object instead of searched for.
    ComponentLookup<bicycle_code> bike_;
    std::vector<ComponentLookup<bicycle_code>> otherBikes_; // by the AI riders' order
    ComponentLookup<CheckPoint> gate_, nextGate_;
    ObjectRef<const GameObject> block_; // the free ride's next block trigger

    ObjectRef<controlHub> hub_;
    float slowFor_ = 0.0f;    // s below walking pace
    float downFor_ = 0.0f;    // s crashed or lying over
    int restartFrames_ = 0;   // frames left holding the restart
};

} // namespace vd
