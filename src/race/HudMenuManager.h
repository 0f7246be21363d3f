#pragma once
// The race HUD and the one door through which a race ends: the rider's health and its bar, the
// choice on game over between the revive offer and the results, the revive itself, and the
// pause menu's and revive popup's buttons.
#include "ambience/OrbitCamera.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"
#include "platform/ui/Image.h"

namespace vd {

class HudMenuManager : public Component {
public:
    static inline ObjectRef<HudMenuManager> instance;
    static constexpr float MAX_HEALTH = 100.0f;
    static inline float Damage = 20.0f;     // health lost per damage event
    // The camera drag sensitivity: the race orbit camera's one value, under the HUD's name.
    static inline float& sensitivity = OrbitCamera::sensitivity;

    // Scene-set.
    ObjectRef<Image> PlayerHealth; // fill = currentHealth / 100
    ObjectRef<GameObject> gameOverMenu;
    ObjectRef<GameObject> reviveMenu;
    ObjectRef<GameObject> loading;
    ObjectRef<GameObject> BlackCurtain;
    ObjectRef<GameObject> CameraTutorial;

    // State.
    float currentHealth = MAX_HEALTH;
    int revives = 0; // in this race: a revived run's clock restarted, so it sets no best time

    void refreshHealth();
    void AddHealth(float amount);
    void doDamage();
    void GameOver();
    void GameOverByNoRevive();
    void GameComplete();
    void FreezVehicle();
    void Revive();
    // The laps of a lap race are done: a win in first place, else a loss with no revive offer.
    void LapsComplete();

    // Revive popup.
    void NoRevive();
    void YesRevive();
    // Pause menu.
    void Resume();
    void Continue();
    void Retry();

    // Leaving or reloading the scene: the loading overlay and normal time first.
    void showLoading();
    // Loads the gameplay scene of the profile's environment (1 to 4); any other number loads nothing.
    static void loadEnvironmentScene();
    // The global volume after a popup closes: audible when the profile's sound is on.
    static void restoreVolume();

protected:
    void awake() override;

private:
    void closePopup(GameObject* popup);
};

// The popups that nearly stop the race while they are shown.
class ReviveMenuManager : public Component {
protected:
    void onEnable() override;
};

class PauseMenuManager : public Component {
protected:
    void onEnable() override;
};

// Near-stop of a popup: time at a thousandth and the sound off.
void holdRaceForPopup();

} // namespace vd
