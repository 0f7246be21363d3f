#pragma once
// How a race starts: over the level's story camera with the mission panel waiting for the
// player (story levels), or at once. Until the start every control of the player's (touch, keys
// and gamepad, stunt keys) is off, so nothing moves the bicycle under the panel. Starting marks
// the race as started, gives the controls back and, in the race mode, wakes the AI riders.
#include "bicycle/Velk_MobileButtons.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"

#include <vector>

namespace vd {

class ReadyToGO : public Component {
public:
    static inline int count = 5; // countdown step; its start value ends the countdown at once

    // Scene-set.
    std::vector<ObjectRef<GameObject>> TextArray; // countdown texts, hidden when it ends
    ObjectRef<GameObject> blackImage;             // dark overlay while the countdown runs
    ObjectRef<Velk_MobileButtons> rcMobileButton;
    ObjectRef<GameObject> MissionInfo;            // mission panel with its start button

    void StartGame();
    void ActiveAi();
    // One more of the player's input sources beside the touch bridge (the keys, the joystick
    // panel, the stunt keys), off from now until the countdown ends; as it is when the race has
    // already started.
    void holdUntilStart(Component& control);

protected:
    void start() override;

private:
    void countdownStep();
    void holdControls(bool held);

    std::vector<ObjectRef<Component>> heldControls_;
    bool controlsReleased_ = false; // the countdown has ended
};

} // namespace vd
