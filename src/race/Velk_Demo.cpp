/*
 * Puts the riders into the gameplay scene and handles what follows a fall. `start` settles the
 * vehicle index first, because both the player's spawn and the draw of the AI riders read it.
 * `Spawn` also records the first reset point, which `ResetCar` later reads from the checkpoint
 * controller. Falls are counted when the reset is offered, and the reset itself reads the same
 * count to decide on an advertisement.
 */
#include "race/Velk_Demo.h"

#include "ads/AdsManager.h"
#include "ai/AIRiderSetup.h"
#include "bicycle/bicycle_code.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/os/Application.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/CarKitSettings.h"
#include "profile/MConstants.h"
#include "profile/PlayerDataController.h"
#include "race/CheckPointController.h"
#include "race/LevelsManager.h"

#include <algorithm>

namespace vd {
namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f}; // vehicles are dropped a metre above their marker

} // namespace

void Velk_Demo::start() {
    if (PlayerDataController::Instance) selectedCarIndex = PlayerDataController::Instance->playerData.CurrentSelectedVehicle - 1;
    // A vehicle number the garage never had rides the first bicycle.
    if (selectedCarIndex < 0 || selectedCarIndex >= static_cast<int>(selectableVehicles.size())) {
        Log::warning("vehicle ", selectedCarIndex + 1, " is not in the garage: riding vehicle 1");
        selectedCarIndex = 0;
    }
    CarKitSettings::get().behaviorPreset = 0;
    if (reviveText) reviveText->text.clear();
    Spawn();
    AIActive();
    if (AdsManager::instance) {
        AdsManager::instance->RequestBanner();
        AdsManager::instance->RequestInterstitial();
    }
}

// The marker's position is raised by one metre here, so callers pass it as it stands.
GameObject* Velk_Demo::spawnAt(const Template& from, glm::vec3 at, glm::quat rotation) {
    return &instantiate(from, at + kUp, rotation);
}

void Velk_Demo::Spawn() {
    if (selectableVehicles.empty()) return;
    const int last = static_cast<int>(selectableVehicles.size()) - 1;
    // The index is clamped again because `Spawn` is public and `SelectVehicle` stores whatever it
    // is given.
    const Template& vehicle = selectableVehicles[static_cast<std::size_t>(std::clamp(selectedCarIndex, 0, last))];
    LevelsManager* director = LevelsManager::instance.get();
    CheckPointController* checkpoints = CheckPointController::instance.get();
    GameObject* marker = nullptr;
    if (director && MConstants::CurrentGameMode == GAME_MODES::FREE) marker = director->freeModeSpawnPoint.get();
    else if (director)
        if (Level* level = director->playedLevel()) marker = level->LastKnownPosition.get();
    // Without a marker there is no bicycle: `newVehicle` stays empty, which `ResetCar` and `Audio`
    // check for.
    if (!marker) return;

    const glm::vec3 at = marker->transform().position();
    // Until another reset point is set, a fall leads back to this start marker. Hiding the marker
    // below does not matter, as only its position and rotation are read.
    if (checkpoints) checkpoints->resetPoint = marker;
    if (MConstants::CurrentGameMode == GAME_MODES::CARTOON) {
        // The race mode keeps its marker shown and spawns with the rotation it never recorded.
        AilastKnownPos = at;
        newVehicle = spawnAt(vehicle, at, lastKnownRot);
    } else {
        lastKnownPos = at;
        lastKnownRot = marker->transform().rotation();
        marker->setActive(false);
        newVehicle = spawnAt(vehicle, at, lastKnownRot);
    }
    // The follower needs the spawned vehicle, so it is called only now; the vehicle's sound starts
    // a second later.
    if (PlayerFollower) {
        PlayerFollower(*newVehicle);
        invoke([this] { Audio(); }, 1.0f);
    }
    if (camSwitch) camSwitch->cameraTarget = newVehicle;
}

void Velk_Demo::AIActive() {
    if (MConstants::CurrentGameMode != GAME_MODES::CARTOON || AiVehicle.size() < 3 || !LevelsManager::instance) return;
    Level* race = LevelsManager::instance->playedLevel();
    if (!race || race->AiLastposition.size() < 2) return;
    // Draws two different entries out of 0 to 2, neither of them the player's index. With the
    // player on 1, the draw ends at 0 and 2 in either order; with the player on 3 or above, any
    // two different entries will do. At most one of the three is ruled out, so a valid pair always
    // exists.
    int a = 0, b = 0;
    do {
        a = Random::range(0, 3);
        b = Random::range(0, 3);
    } while (a == b || a == selectedCarIndex || b == selectedCarIndex);
    // Both slots exist from here on, even if a marker is missing and its slot stays empty; the
    // check of slot 0 at the end relies on that.
    Aivechicles.resize(std::max<std::size_t>(Aivechicles.size(), 2));
    const int picks[2] = {a, b};
    for (std::size_t k = 0; k < 2; ++k) {
        const GameObject* marker = race->AiLastposition[k].get();
        if (!marker) continue;
        // In the race mode `Spawn` leaves `lastKnownRot` alone, so unless it was set elsewhere the
        // AI riders start unrotated like the player.
        Aivechicles[k] = spawnAt(AiVehicle[static_cast<std::size_t>(picks[k])], marker->transform().position(), lastKnownRot);
        if (auto* rider = Aivechicles[k]->getComponent<Kovo_AICarController>()) {
            // The level's lists may be shorter than the number of riders: a missing entry gives no
            // waypoints or a top speed of 0.
            assignAIRider(*rider, static_cast<int>(k), k < race->AIWaypointcontainer.size() ? race->AIWaypointcontainer[k].get() : nullptr,
                          k < race->AiMaximumSpeed.size() ? race->AiMaximumSpeed[k] : 0.0f);
            aiControllers.emplace_back(rider);
        }
    }
    if (Aivechicles[0])
        if (auto* bike = Aivechicles[0]->getComponent<bicycle_code>()) bike->LegsPower = 16.0f;
}

void Velk_Demo::wakeAiRiders() {
    for (auto& controller : aiControllers)
        if (controller) controller->setEnabled(true);
}

void Velk_Demo::stopAiRiders() {
    for (auto& controller : aiControllers)
        if (controller) controller->setEnabled(false);
}

void Velk_Demo::showResetInfo() {
    if (resetBtn) resetBtn->setActive(true);
    // Counted before the caption is chosen, so falls 1 and 2 offer the tap and fall 3 the
    // advertisement, if one is ready.
    ++countAd;
    const bool adReady = everyThirdFall() && AdsManager::instance && AdsManager::instance->checkResetAd();
    if (reviveText) reviveText->text = adReady ? kWatchAdCaption : kTapCaption;
}

void Velk_Demo::ResetCar() {
    CarKitSettings::get().resetting = true;
    // Scheduled ahead of the early return below, so the flag drops after 0.1 s even when there is
    // nothing to put back.
    invoke([this] { isReset(); }, 0.1f);
    CheckPointController* checkpoints = CheckPointController::instance.get();
    if (!checkpoints || !checkpoints->resetPoint || !newVehicle) return;
    ++resetCount;
    // The rider gets back on, as the restart key does, so a reset after a crash rides on at once.
    if (auto* bike = newVehicle->getComponent<bicycle_code>()) bike->restart(false);
    // The speed left from the fall would otherwise carry the bicycle off the reset point.
    if (auto* body = newVehicle->getComponent<Rigidbody>()) body->setVelocity(glm::vec3(0.0f));
    const Transform& point = checkpoints->resetPoint->transform();
    newVehicle->transform().setPositionAndRotation(point.position() + kUp, point.rotation());
    if (resetBtn) resetBtn->transform().setLocalScale(glm::vec3(1.0f));
    // Every third fall the race waits behind an advertisement, and goes on from the pause menu.
    if (everyThirdFall() && AdsManager::instance && AdsManager::instance->ShowResetAd()) PauseGame();
    if (reviveText) reviveText->text.clear();
}

void Velk_Demo::PauseGame() {
    if (PauseMenu) PauseMenu->setActive(true);
}

void Velk_Demo::Audio() {
    if (!newVehicle) return;
    if (auto* sound = newVehicle->getComponent<AudioSource>()) sound->play();
}

void Velk_Demo::isReset() { CarKitSettings::get().resetting = false; }

void Velk_Demo::InitBehavior() {
    if (selectedBehaviorIndex < 0 || selectedBehaviorIndex > 5) return;
    CarKitSettings::get().behaviorPreset = selectedBehaviorIndex;
    RestartScene();
}

void Velk_Demo::switchVehicle(GameObject* target) {
    if (camSwitch) camSwitch->cameraTarget = target;
}

void Velk_Demo::RestartScene() {
    if (const Scene* scene = SceneManager::get().activeScene()) SceneManager::get().loadScene(scene->buildIndex());
}

void Velk_Demo::Quit() { Application::quit(); }

} // namespace vd
