#pragma once
// How a race starts: over the level's story camera with the mission panel waiting for the
// player (story levels), or at once. Starting marks the race as started, unlocks the touch
// controls and, in the race mode, wakes the AI riders.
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

protected:
    void start() override;

private:
    void countdownStep();
};

} // namespace vd
