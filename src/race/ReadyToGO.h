#pragma once
// How a race starts: over the level's story camera with the mission panel waiting for the
// player (story levels), or at once; then the countdown, 3 - 2 - 1 - GO, a step a second. Until
// GO every control of the player's (touch, keys and gamepad, stunt keys) is off and the race is
// not started, so nothing moves the bicycle and the clock stands. GO marks the race as started,
// gives the controls back and, in the race mode, wakes the AI riders. Each number ticks, GO rings.
#include "bicycle/Velk_MobileButtons.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"

#include <vector>

namespace vd {

class ReadyToGO : public Component {
public:
    // Countdown step: step n shows text n; the race starts with the GO step, and the step after it
    // ends the countdown. Its start value ends it at once.
    static inline int count = 5;
    static constexpr int kGoStep = 3; // "3", "2", "1", then GO

    // Scene-set.
    std::vector<ObjectRef<GameObject>> TextArray; // the steps' texts, "3", "2", "1", "GO"; hidden when it ends
    ObjectRef<GameObject> blackImage;             // dark overlay shown again at each number, gone at GO
    ObjectRef<Velk_MobileButtons> rcMobileButton;
    ObjectRef<GameObject> MissionInfo;            // mission panel with its start button
    float stepSeconds = 1.0f;                     // s of game time each step shows: a pause holds it

    void StartGame();
    void ActiveAi();
    // One more of the player's input sources beside the touch bridge (the keys, the joystick
    // panel, the stunt keys), off from now until GO; as it is when the race has already started.
    void holdUntilStart(Component& control);
    // Between START (or the level's appearing) and GO.
    bool countingDown() const { return counting_ && !controlsReleased_; }
    // START has been given (or the race started at once): the countdown has begun or is over.
    bool started() const { return counting_; }

protected:
    void start() override;

private:
    void countdownStep();
    void go();
    void holdControls(bool held);

    std::vector<ObjectRef<Component>> heldControls_;
    bool counting_ = false;         // StartGame has begun the countdown
    bool controlsReleased_ = false; // GO has been given
};

} // namespace vd
