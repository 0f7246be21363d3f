#pragma once
// The gameplay scene's spawner and reset: before the first frame it creates the player's
// bicycle at the level's start marker (the first reset point) and, in the race mode, the two AI
// riders at theirs; after a fall it offers the reset, which puts the bicycle back on the last
// checkpoint passed, with an advertisement on every third fall. It also opens the pause menu.
#include "bicycle/camSwitcher.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Template.h"
#include "platform/ui/Text.h"

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace vd {

class Velk_Demo : public Component {
public:
    static inline ObjectRef<Velk_Demo> instance;

    // Scene-set.
    std::vector<Template> selectableVehicles; // vehicle n of the profile is entry n - 1
    int selectedCarIndex = 0;
    int selectedBehaviorIndex = 0;
    // The follower set-up, given the vehicle once it is spawned (the chase camera takes it).
    std::function<void(GameObject& vehicle)> PlayerFollower;
    ObjectRef<GameObject> PauseMenu;
    ObjectRef<camSwitcher> camSwitch;
    std::vector<Template> AiVehicle;     // AI rider templates; entries 0 to 2 are used
    ObjectRef<GameObject> resetBtn;
    ObjectRef<Text> reviveText;          // the reset button's caption

    // State.
    ObjectRef<GameObject> newVehicle;
    std::vector<ObjectRef<GameObject>> Aivechicles;
    // The AI riders' controllers, disabled until the start wakes them; the first AI rider at the
    // finish switches them all off.
    std::vector<ObjectRef<Component>> aiControllers;
    glm::vec3 lastKnownPos{0.0f}, AilastKnownPos{0.0f};
    glm::quat lastKnownRot{1.0f, 0.0f, 0.0f, 0.0f};
    int countAd = 0;    // falls in this scene
    int resetCount = 0; // resets done in this scene (the run report's)

    void Spawn();
    void AIActive();
    void showResetInfo();
    void ResetCar();
    void PauseGame();
    void Audio();
    void isReset();
    void SelectVehicle(int index) { selectedCarIndex = index; }
    void SelectBehavior(int index) { selectedBehaviorIndex = index; }
    void InitBehavior();
    void switchVehicle(GameObject* target);
    void RestartScene();
    void Quit();

    void wakeAiRiders();
    void stopAiRiders();

    static constexpr const char* kWatchAdCaption = "Watch Ad to Revive";
    static constexpr const char* kTapCaption = "Tap Here to Revive";

protected:
    void awake() override { instance = this; }
    void start() override;

private:
    GameObject* spawnAt(const Template& from, glm::vec3 at, glm::quat rotation);
    // The falls so far are a third, sixth, ...: a reset before any fall is not one.
    bool everyThirdFall() const { return countAd > 0 && countAd % 3 == 0; }
};

} // namespace vd
