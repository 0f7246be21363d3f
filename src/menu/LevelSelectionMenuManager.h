#pragma once
// The level screen: picks the level of the current mode (a locked one offers a video unlock when
// it is the next), reports the level's start, and leads on to the garage.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

#include <string>
#include <vector>

namespace vd {

class LevelUIController;
class MainMenuManager;
struct PlayerDataSerializeable;

class LevelSelectionMenuManager : public Component {
public:
    // Scene settings.
    ObjectRef<MainMenuManager> menuManger;
    std::vector<ObjectRef<LevelUIController>> levelsList;

    // State.
    PlayerDataSerializeable* playerData = nullptr;
    std::string levelString = "level_start";

    static inline ObjectRef<LevelSelectionMenuManager> Instance;

    void onLevelClick(LevelUIController& level);
    void UnlockLevelButtonClik(); // the unlock popup's video control
    void UnlockLevel();           // a watched unlock video
    void SelectEnviornMent();
    void LoadLevel();

protected:
    void awake() override;
    void onEnable() override;
};

} // namespace vd
