#pragma once
// The mode screen: four mode buttons (free ride, levels, campaign, cartoon), the lock over free
// ride until level 5 is open with the panel that explains it, the test build's unlock control,
// and the menu advertisement when one is due.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace vd {

class GameObject;

class ModeSelectionMenu : public Component {
public:
    // Scene settings.
    ObjectRef<GameObject> endlessModeInfo;
    ObjectRef<GameObject> lockOverlay;

    // State.
    int clickCount = 0; // taps on the test control

    static constexpr int kTestUnlockTaps = 50; // the tap after these unlocks everything
    static constexpr int kTestUnlockLevels = 30;     // open in every level mode, at least
    static constexpr int kTestUnlockBalance = 50000; // gold and cash, at least

    void SelectMode(int id);
    void LoadLevel(int id);
    void showEndlessLockInfo();
    void hideEndlessLockInfo();
    void OnTestBuildUnlockClick();
    void ShowAd(); // the menu advertisement, a second after its notice

protected:
    void onEnable() override;
};

} // namespace vd
