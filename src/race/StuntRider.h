#pragma once
// The stunt bot: it rides the player's bicycle for the jump lips ahead of it, one after another,
// pedalling up the run-up at speed, presses N (the back flip) as the front wheel reaches the lip
// and lets go of everything until it has landed; with no jump ahead it rides for the next gate,
// as the autopilot does. It takes the reset when it crashes or sticks.
#include "bicycle/controlHub.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentLookup.h"
#include "platform/core/LiveComponents.h"
#include "platform/core/ObjectRef.h"

#include <vector>

namespace vd {

class JumpLip;
class bicycle_code;

class StuntRider : public Component {
public:
    // Settings.
    float runUpSpeed = 35.5f;     // km/h it pedals up to for a jump
    float cruiseSpeed = 28.0f;    // km/h between jumps
    float lookAhead = 8.0f;       // m along the line it steers for
    float fullSteerAngle = 25.0f; // degrees off the nose for full lock
    float pressLead = 0.1f;       // s before the lip from which it presses N as soon as both wheels are off
    float lateAfterLip = 1.5f;    // m past the lip with a wheel still down: no jump to flip off, it rides on
    float alignedWithin = 12.0f;  // degrees off the jump's line it may be at the lip, or it skips the jump
    float landedSeconds = 0.6f;   // s on both wheels after a jump before it rides on
    float stuckSeconds = 4.0f;    // s below walking pace before a reset
    float crashedSeconds = 1.0f;  // s crashed or lying over before a reset
    bool quitWhenSettled = false; // end the run once the results screen shows

    int flipsPressed = 0;         // jumps it pressed N for

protected:
    void start() override;
    void update() override;      // before the pedals' own frame: the key it presses is seen there
    void lateUpdate() override;

private:
    const JumpLip* nextLip(const GameObject& bike);
    void steerFor(glm::vec3 aim, const GameObject& bike, controlHub& hub) const;
    void pedalTo(float kmh, const bicycle_code& bike, controlHub& hub) const;
    void ride(controlHub& hub);

    ObjectRef<controlHub> hub_;
    ComponentLookup<bicycle_code> bike_;
    std::vector<ObjectRef<JumpLip>> done_; // jumps flown, or given up
    ObjectRef<JumpLip> target_;            // the jump it rides for
    ObjectRef<JumpLip> jumping_;           // the jump it is flying
    LiveComponents<JumpLip> lips_;         // the scene's jumps, kept between frames
    ObjectRef<const GameObject> block_;    // the free ride's next block trigger
    float groundedFor_ = 0.0f;             // s on both wheels since the take-off
    bool pressN_ = false;                  // press N in the next frame's update
    float slowFor_ = 0.0f, downFor_ = 0.0f; // s
    int restartFrames_ = 0;
};

} // namespace vd
