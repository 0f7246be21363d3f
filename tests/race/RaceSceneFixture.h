#pragma once
// The real race scene built from small levels written in the test: an engine with the physics
// world, the profile stores in a temporary data folder, and helpers that put the player's
// bicycle into a trigger and step until the physics world has reported it.
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/os/DataFolder.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "profile/MConstants.h"
#include "profile/PlayerDataController.h"
#include "profile/ProfileStores.h"
#include "race/CheckPointController.h"
#include "race/HudMenuManager.h"
#include "race/LevelsManager.h"
#include "race/ReadyToGO.h"
#include "race/Timer.h"
#include "race/Velk_Demo.h"
#include "scenes/LevelCatalogue.h"
#include "scenes/RaceScene.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

#include <string>

namespace vd::test {

// A flat straight: start at the origin facing +z, gates at z = 20, 40 and the finish at 60, a
// coin at z = 10, a health kit at z = 15 off to the side, and a fall zone out at x = 40.
inline const char* kStraightLevel = R"({
  "name": "Straight",
  "mission": {"kind": "MISSION", "time": 50},
  "start": {"position": [0, 0, 0]},
  "track": [{"kind": "ground", "position": [0, 0, 40], "size": [120, 1, 160]}],
  "checkpoints": [{"position": [0, 0, 20]}, {"position": [0, 0, 40]}, {"position": [0, 0, 60]}],
  "coins": [[0, 0, 10]],
  "healthKits": [{"position": [-10, 0, 15]}],
  "fallZones": [{"position": [40, 1, 40], "size": [10, 4, 10]}]
})";

inline LevelData testLevel(const std::string& mission = "untimed", const std::string& extra = "") {
    std::string text = kStraightLevel;
    text.replace(text.find("MISSION"), 7, mission);
    if (!extra.empty()) text.insert(text.rfind('}'), "," + extra);
    std::string error;
    auto level = parseLevel(text, "straight.json", error);
    EXPECT_TRUE(level) << error;
    return *level;
}

class RaceSceneTest : public EngineTest {
protected:
    static constexpr float kStep = 0.02f; // s: one physics step per frame

    RaceSceneTest() {
        DataFolder::set(dir.path().string());
        Log::setQuiet(true);
        MConstants::resetToStartValues();
        engine.addSystem<PhysicsWorld>();
        engine.scenes().registerScene("Menu", [](Scene& scene) { addProfileStores(scene); });
        engine.scenes().registerScene("Vardune2", [this](Scene& scene) { buildRaceScene(scene, levels); });
        engine.scenes().loadSceneNow("Menu");
        Time::setTimeScale(1.0f);
    }
    ~RaceSceneTest() override {
        engine.scenes().unloadAll();
        Time::setTimeScale(1.0f);
        Log::setQuiet(false);
        DataFolder::set("");
    }

    // Opens the race on story level `number` of the mode, and waits out its countdown to GO
    // unless a mission panel holds it.
    void race(int number = 1, GAME_MODES mode = GAME_MODES::LEVEL) {
        open(number, mode);
        waitForGo();
    }
    // Opens the race and runs its first two frames, in which its start (or its mission panel) begins.
    void open(int number, GAME_MODES mode) {
        MConstants::CurrentGameMode = mode;
        MConstants::CurrentLevelNumber = number;
        engine.scenes().loadSceneNow("Vardune2");
        steps(2);
    }
    // Steps through a running countdown until the race starts, and the frame after, in which the
    // controls given back at GO start up.
    void waitForGo() {
        const auto* start = GameObject::findObjectOfType<ReadyToGO>();
        if (!start || !start->countingDown()) return;
        while (start->countingDown()) steps(1);
        steps(1);
    }
    void steps(int count) { frames(count, kStep); }

    GameObject& bicycle() { return *Velk_Demo::instance->newVehicle; }
    glm::vec3 at() { return bicycle().transform().position(); }
    // Puts the bicycle, standing still, at `where` (its wheels on the ground) and lets the
    // physics world report what it now touches.
    void teleport(glm::vec3 where, int settle = 3) {
        bicycle().transform().setPositionAndRotation(where + glm::vec3(0, 0.4f, 0), glm::quat(1, 0, 0, 0));
        bicycle().getComponent<Rigidbody>()->setVelocity(glm::vec3(0.0f));
        steps(settle);
    }
    PlayerDataSerializeable& profile() { return PlayerDataController::Instance->playerData; }

    TempDir dir;
    LevelCatalogue levels{{testLevel()}, {}, {}};
};

} // namespace vd::test
