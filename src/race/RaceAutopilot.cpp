#include "race/RaceAutopilot.h"

#include "bicycle/PlayerHub.h"
#include "bicycle/bicycle_code.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "profile/MConstants.h"
#include "race/CheckPointController.h"
#include "race/HudMenuManager.h"
#include "race/Levelcheck.h"
#include "race/ReadyToGO.h"
#include "race/Velk_Demo.h"

#include <algorithm>
#include <cmath>

namespace vd {
namespace {

constexpr float kWalkingPace = 3.0f;   // km/h
constexpr float kLyingOverUp = 0.5f;   // the frame's up axis this low counts as lying over
constexpr int kRestartFrames = 3;      // held over a few frames so a physics step reads it

} // namespace

void RaceAutopilot::start() {
    ObjectRef<GameObject> hubObject;
    linkPlayerHub(hubObject, hub_, "RaceAutopilot");
}

void RaceAutopilot::takeReset(controlHub& hub) {
    if (!Velk_Demo::instance) return;
    Velk_Demo::instance->ResetCar();
    restartFrames_ = kRestartFrames; // back on the wheels, the rider back on the bicycle
    hub.restartBike = true;
    slowFor_ = downFor_ = 0.0f;
}

void RaceAutopilot::drive(controlHub& hub) {
    GameObject* vehicle = Velk_Demo::instance ? Velk_Demo::instance->newVehicle.get() : nullptr;
    const bicycle_code* bike = vehicle ? vehicle->getComponent<bicycle_code>() : nullptr;
    const GameObject* target = CheckPointController::instance ? CheckPointController::instance->targetCheckPoint.get() : nullptr;
    if (!target) // free riding: round the endless track by its block triggers
        if (const auto* block = GameObject::findObjectOfType<Levelcheck>()) target = &block->gameObject();
    if (!bike || !target) return;

    const float dt = Time::deltaTime();
    const Transform& t = vehicle->transform();
    const bool lyingOver = (t.rotation() * glm::vec3(0, 1, 0)).y < kLyingOverUp;
    downFor_ = bike->crashed || lyingOver ? downFor_ + dt : 0.0f;
    slowFor_ = bike->bikeSpeed < kWalkingPace ? slowFor_ + dt : 0.0f;
    const bool fell = Velk_Demo::instance->resetBtn && Velk_Demo::instance->resetBtn->activeSelf() &&
                      !Velk_Demo::instance->reviveText->text.empty();
    if (fell || downFor_ > crashedSeconds || slowFor_ > stuckSeconds) return takeReset(hub);

    // The target in the bicycle's own frame: +x right, +z ahead.
    const glm::vec3 local = glm::inverse(t.rotation()) * (target->transform().position() - t.position());
    const float off = glm::degrees(std::atan2(local.x, local.z)); // degrees, + to the right
    hub.Horizontal = std::clamp(off / fullSteerAngle, -1.0f, 1.0f);
    const float share = std::clamp((std::abs(off) - 8.0f) / 40.0f, 0.0f, 1.0f);
    const float wanted = cruiseSpeed + (cornerSpeed - cruiseSpeed) * share; // km/h
    if (bike->bikeSpeed < wanted) hub.Vertical = 0.88f; // just under the strongest pedalling
    else if (bike->bikeSpeed > wanted + 6.0f) hub.Vertical = -0.6f;
    else hub.Vertical = 0.0f;
}

void RaceAutopilot::lateUpdate() {
    controlHub* hub = hub_.get();
    if (!hub) return;
    hub->Vertical = hub->Horizontal = 0.0f;
    hub->restartBike = restartFrames_ > 0;
    if (restartFrames_ > 0) --restartFrames_;
    if (MConstants::isGameOver) {
        if (quitWhenSettled && HudMenuManager::instance && HudMenuManager::instance->gameOverMenu &&
            HudMenuManager::instance->gameOverMenu->activeSelf())
            Engine::current().quit();
        return;
    }
    // A reset may leave the race held behind the pause menu (after an advertisement): go on.
    if (Velk_Demo::instance && Velk_Demo::instance->PauseMenu && Velk_Demo::instance->PauseMenu->activeSelf() && HudMenuManager::instance) {
        HudMenuManager::instance->Resume();
        return;
    }
    if (!MConstants::isGameStarted) {
        if (auto* ready = GameObject::findObjectOfType<ReadyToGO>(); ready && ready->MissionInfo && ready->MissionInfo->activeSelf())
            ready->StartGame(); // the bot reads no mission text
        return;
    }
    drive(*hub);
}

} // namespace vd
