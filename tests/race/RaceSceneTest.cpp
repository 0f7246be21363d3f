// The race scene as a rider meets it: start marker, checkpoint chain, reset, coins, health, fall
// zones, the finish and the clock, on small levels in the real scene with the real physics.
#include "RaceSceneFixture.h"

#include "platform/physics/PrimitiveColliders.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/ProfileCodec.h"
#include "ai/Kovo_AICarController.h"
#include "race/CheckPoint.h"
#include "race/HealthKit.h"
#include "race/Helper.h"
#include "race/ReadyToGO.h"
#include "ambience/OrbitCamera.h"
#include "ambience/RaceCameraCycle.h"
#include "ambience/WeatherEffcetManager.h"
#include "bicycle/CameraController.h"
#include "platform/render/Camera.h"
#include "bicycle/BicycleTemplates.h"
#include "bicycle/pedalControls.h"
#include "bicycle/bike_sound.h"
#include "bicycle/bicycle_code.h"
#include "bicycle/biker_logic_mecanim.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "render/TouchFeed.h"

#include <gtest/gtest.h>

namespace vd {
namespace {

using test::RaceSceneTest;

GameObject& target() { return *CheckPointController::instance->targetCheckPoint; }
GameObject& resetPoint() { return *CheckPointController::instance->resetPoint; }
glm::vec3 gate(float z) { return {0.0f, 0.0f, z}; }

TEST_F(RaceSceneTest, TheBicycleStartsOverTheHiddenStartMarkerWhichIsTheFirstResetPoint) {
    race();
    GameObject* marker = GameObject::find("Level_1/StartPoint");
    EXPECT_EQ(marker, nullptr) << "the marker is hidden in a story level";
    EXPECT_EQ(resetPoint().name(), "StartPoint");
    EXPECT_EQ(target().transform().parent()->gameObject().name(), "CheckPoint1");
    EXPECT_NEAR(Velk_Demo::instance->lastKnownPos.z, 0.0f, 1e-4f);
    EXPECT_TRUE(MConstants::isGameStarted);

    // A reset before any checkpoint goes back to the start, a metre up.
    teleport({3, 0, 30});
    Velk_Demo::instance->ResetCar();
    EXPECT_NEAR(glm::distance(at(), glm::vec3(0, 1, 0)), 0.0f, 1e-3f);
}

TEST_F(RaceSceneTest, CheckpointsCountOnlyInOrderAndMoveTheResetPointAndTheTarget) {
    race();
    teleport(gate(40)); // the second gate's trigger is still off
    EXPECT_EQ(target().transform().parent()->gameObject().name(), "CheckPoint1");
    EXPECT_EQ(resetPoint().name(), "StartPoint");

    teleport(gate(20));
    EXPECT_FALSE(GameObject::find("Level_1/CheckPoints/CheckPoint1")) << "a passed gate hides itself";
    teleport(gate(40));
    EXPECT_EQ(resetPoint().transform().parent()->gameObject().name(), "CheckPoint2");
    EXPECT_EQ(target().transform().parent()->gameObject().name(), "Finish");
    EXPECT_FALSE(MConstants::isGameOver);

    teleport({5, 0, 52});
    Velk_Demo::instance->ResetCar();
    EXPECT_NEAR(glm::distance(at(), gate(40) + glm::vec3(0, 1, 0)), 0.0f, 1e-3f) << "back on the gate just passed";
}

// The guide arrow points at the gate to reach next and hides only near it: each gate passed
// gives it the next one, and a lost race hides it only until a revive.
TEST_F(RaceSceneTest, TheGuideArrowPointsAtEachNextGateAndHidesOnlyNearIt) {
    race();
    Helper& arrow = *GameObject::findObjectOfType<Helper>();
    const auto shown = [&] { return arrow.gameObject().getComponentInChildren<MeshRenderer>()->isActiveAndEnabled(); };
    const auto degreesOff = [&](float gateZ) { // seen from above, between the arrow and the gate
        const glm::vec3 to = gate(gateZ) - arrow.transform().position();
        const glm::vec3 nose = arrow.transform().forward();
        return glm::degrees(std::abs(std::atan2(nose.x * to.z - nose.z * to.x, nose.x * to.x + nose.z * to.z)));
    };
    const struct {
        glm::vec3 at;
        bool shown;
        float pointsAt; // z of the gate it points at, when shown
    } rides[] = {
        {{3, 0, 2}, true, 20},   // at the start: the first gate
        {{0, 0, 15}, false, 0},  // 5 m short of it
        {gate(20), true, 40},    // through it: the second
        {{-3, 0, 30}, true, 40}, // on the way
        {gate(40), true, 60},    // through the second: the finish
        {{0, 0, 55}, false, 0},  // close to the finish
    };
    for (const auto& r : rides) {
        SCOPED_TRACE(r.at.z);
        teleport(r.at);
        EXPECT_EQ(shown(), r.shown);
        if (r.shown) {
            EXPECT_LT(degreesOff(r.pointsAt), 1.0f);
        }
    }
    teleport({0, 0, 45});
    ASSERT_TRUE(shown());
    MConstants::isGameOver = true; // lost, a revive offered
    steps(1);
    EXPECT_FALSE(shown());
    HudMenuManager::instance->Revive();
    steps(1);
    EXPECT_TRUE(shown()) << "back with the race";
}

TEST_F(RaceSceneTest, TheFinishWinsFreezesTheBicycleAndShowsTheResultsFourSecondsLater) {
    race();
    for (float z : {20.0f, 40.0f, 60.0f}) teleport(gate(z));
    EXPECT_TRUE(MConstants::isPlayerWin);
    EXPECT_TRUE(MConstants::isGameOver);
    EXPECT_EQ(MConstants::finnishcount, 1);
    GameObject& results = *HudMenuManager::instance->gameOverMenu;
    const float clock = Timer::Instance->time;
    steps(80); // 1.6 s
    EXPECT_TRUE(bicycle().getComponent<Rigidbody>()->isKinematic);
    EXPECT_FALSE(results.activeSelf());
    EXPECT_EQ(Timer::Instance->time, clock) << "the clock stops at the finish";
    steps(125);
    EXPECT_TRUE(results.activeSelf());
}

TEST_F(RaceSceneTest, ACoinPaysFiveGoldAndIsSavedAtOnce) {
    race();
    const int gold = profile().PlayerGold;
    teleport({0, -0.6f, 10}, 4); // the coin floats a metre up: ride through it
    EXPECT_EQ(profile().PlayerGold, gold + 5) << "once, though both of the bicycle's colliders entered";
    EXPECT_EQ(decodeProfile(test::readFile(dir.file("GameState.Gd"))).PlayerGold, gold + 5);
    EXPECT_TRUE(LevelsManager::instance->coinAnim->activeSelf());
    steps(55);
    EXPECT_FALSE(LevelsManager::instance->coinAnim->activeSelf()) << "the pick-up effect lasts a second";
}

TEST_F(RaceSceneTest, HealthKitsHealUpToTheCapAndComeBackAfterEightSeconds) {
    race();
    HudMenuManager& hud = *HudMenuManager::instance;
    hud.currentHealth = 90.0f;
    teleport({-10, 0, 15});
    EXPECT_EQ(hud.currentHealth, 100.0f) << "90 + 30 is capped";
    EXPECT_EQ(hud.PlayerHealth->fillAmount(), 1.0f);
    GameObject& inner = *GameObject::findObjectOfType<HealthKit>()->Inner;
    EXPECT_FALSE(inner.activeSelf());
    hud.currentHealth = 50.0f;
    steps(100); // still in the volume, the kit used
    EXPECT_EQ(hud.currentHealth, 50.0f);
    teleport({-30, 0, 15});
    steps(320);
    EXPECT_TRUE(inner.activeSelf());
    teleport({-10, 0, 15});
    EXPECT_EQ(hud.currentHealth, 80.0f);
}

TEST_F(RaceSceneTest, FiveDamageEventsFromFullHealthLoseTheRace) {
    race();
    HudMenuManager& hud = *HudMenuManager::instance;
    for (int hit = 1; hit <= 4; ++hit) hud.doDamage();
    EXPECT_FALSE(MConstants::isGameOver);
    EXPECT_FLOAT_EQ(hud.PlayerHealth->fillAmount(), 0.2f);
    hud.doDamage();
    EXPECT_TRUE(MConstants::isGameOver);
    EXPECT_FALSE(MConstants::isPlayerWin);
    EXPECT_TRUE(hud.gameOverMenu->activeSelf()) << "no rewarded video: straight to the results";
}

TEST_F(RaceSceneTest, AFallOffersTheResetAndTheResetPutsTheBicycleBack) {
    race();
    teleport({40, 0.5f, 40});
    Velk_Demo& spawner = *Velk_Demo::instance;
    EXPECT_TRUE(spawner.resetBtn->activeSelf());
    EXPECT_EQ(spawner.countAd, 1) << "one fall, though the bicycle has two colliders";
    EXPECT_EQ(spawner.reviveText->text, "Tap Here to Revive");
    spawner.ResetCar();
    EXPECT_NEAR(glm::distance(at(), glm::vec3(0, 1, 0)), 0.0f, 1e-3f);
    EXPECT_TRUE(spawner.reviveText->text.empty());
    EXPECT_TRUE(spawner.resetBtn->activeSelf()) << "the reset button stays for the rest of the race";
}

// However the reset comes (button, fall zone, revive), a crashed rider is back on the wheels and
// pedals on without the restart key.
TEST_F(RaceSceneTest, AResetAfterACrashPutsTheRiderBackOnTheWheelsPedalling) {
    race();
    auto& bike = *bicycle().getComponent<bicycle_code>();
    auto& rider = *GameObject::findObjectOfType<biker_logic_mecanim>();
    steps(20);
    bicycle().transform().setPosition(at() + glm::vec3(0, 3.0f, 0));
    steps(100); // a hard landing throws the rider
    ASSERT_TRUE(bike.crashed);
    ASSERT_TRUE(rider.ragdollLaunched);

    Velk_Demo::instance->ResetCar();
    Input::setKey("2", true); // full pedal
    steps(60);
    Input::reset();
    EXPECT_FALSE(bike.crashed);
    EXPECT_FALSE(rider.ragdollLaunched) << "the rag doll is gone";
    EXPECT_GT(bike.bikeSpeed, 5.0f) << "the rider pedals again";
}

// The finish takes AI riders from the start, whatever the player has passed, and counts each
// bicycle once however many of its colliders cross; the player still reaches it only in turn.
TEST_F(RaceSceneTest, AnAIRiderHomeFirstCountsOnceAndThePlayerFinishesSecond) {
    race();
    GameObject& rider = instantiate(bicycleTemplate(aiBicycles()[0], true), {30, 1, 0}, glm::quat(1, 0, 0, 0));
    const auto putRider = [&](glm::vec3 where) {
        rider.transform().setPositionAndRotation(where + glm::vec3(0, 0.4f, 0), glm::quat(1, 0, 0, 0));
        rider.getComponent<Rigidbody>()->setVelocity(glm::vec3(0.0f));
        steps(3);
    };
    putRider(gate(60));
    EXPECT_EQ(MConstants::finnishcount, 1) << "one bicycle home, though both its colliders crossed";
    putRider({30, 0, 60});
    putRider(gate(60));
    EXPECT_EQ(MConstants::finnishcount, 1) << "a bicycle home counts once";

    teleport(gate(60));
    EXPECT_FALSE(MConstants::isGameOver) << "the player's finish opens only after the gate before it";
    for (float z : {20.0f, 40.0f, 60.0f}) teleport(gate(z));
    EXPECT_TRUE(MConstants::isGameOver);
    EXPECT_EQ(MConstants::finnishcount, 2) << "the player is second home";
}

// The stunt keys are the player's: an AI bicycle standing beside the player's never answers them.
TEST_F(RaceSceneTest, OnlyThePlayersBicycleAnswersTheStuntKeys) {
    engine.addSystem<InputSystem>();
    auto& keys = engine.addSystem<test::TouchFeed>();
    race();
    GameObject& rider = instantiate(bicycleTemplate(aiBicycles()[0], true), {4, 0.4f, 0}, glm::quat(1, 0, 0, 0));
    steps(50); // it settles on its wheels
    Rigidbody& ai = *rider.getComponent<Rigidbody>();
    Rigidbody& player = *bicycle().getComponent<Rigidbody>();
    const auto motion = [](const Rigidbody& body) { return glm::length(body.velocity()) + glm::length(body.angularVelocity()); };
    const struct {
        const char* key;
        const char* stunt;
    } stunts[] = {{"space", "bunny hop"}, {"b", "hop to the right"}, {"m", "turn 180"}, {"n", "back flip"}};
    for (const auto& s : stunts) {
        SCOPED_TRACE(s.stunt);
        teleport({0, 0, 0}, 40); // both stand still on their wheels
        player.setAngularVelocity(glm::vec3(0.0f));
        steps(10);
        keys.key(s.key, true);
        steps(1);
        keys.key(s.key, false);
        float aiMost = 0.0f, playerMost = 0.0f;
        for (int i = 0; i < 25; ++i) {
            steps(1);
            aiMost = std::max(aiMost, motion(ai));
            playerMost = std::max(playerMost, motion(player));
        }
        EXPECT_GT(playerMost, 1.0f) << "the player's bicycle answers";
        EXPECT_LT(aiMost, 0.3f) << "the AI bicycle stands (a stunt moves a bicycle at 2.8 or more)";
    }
}

// A lap race: the file's gates (20, 40, 60) are one lap, ridden as many times as it asks, each
// later lap's gates copies of the first lap's, shown once the chain opens them. The start's
// crossing of the line opens lap 1, a crossing counts a lap only once that lap's last gate is
// passed (checker first), and the crossing after the last lap ends the race: first place wins.
TEST_F(RaceSceneTest, ALapRaceCountsOnlyRiddenLapsAndItsLineEndsItInFirstPlace) {
    levels.story = {test::testLevel("untimed", R"("laps": {"count": 3, "line": {"position": [0, 1, 66], "size": [8, 3, 1]},
                                                                "checker": {"position": [0, 1, 62], "size": [8, 3, 1]}})")};
    race();
    LevelsManager& director = *LevelsManager::instance;
    EXPECT_EQ(director.currentLevelsNumbersOfLaps, 3);
    Transform& gates = GameObject::find("Level_1/CheckPoints")->transform();
    ASSERT_EQ(gates.childCount(), 9) << "three laps of three gates";
    EXPECT_EQ(GameObject::find("Level_1/CheckPoints/Finish"), nullptr) << "the line ends a lap race, no gate";
    GameObject& secondLapGate = gates.find("CheckPoint4")->gameObject();
    EXPECT_FALSE(secondLapGate.activeSelf());
    const auto crossTheLine = [&] {
        teleport(gate(62));
        teleport(gate(66));
    };
    teleport(gate(66));
    EXPECT_EQ(director.PlayerLaps, 0) << "no lap without the checker first";
    crossTheLine();
    EXPECT_EQ(director.PlayerLaps, 1) << "the start's crossing opens lap 1";
    crossTheLine();
    EXPECT_EQ(director.PlayerLaps, 1) << "a short cut round to the line rides no lap";
    for (int lap = 1; lap <= 3; ++lap) {
        SCOPED_TRACE(lap);
        EXPECT_FALSE(MConstants::isGameOver);
        for (float z : {20.0f, 40.0f, 60.0f}) teleport(gate(z));
        if (lap == 1) {
            EXPECT_TRUE(secondLapGate.activeSelf()) << "the next lap's first gate shows once it is next";
            EXPECT_EQ(&target(), &secondLapGate.transform().find("Target")->gameObject());
        }
        crossTheLine();
        EXPECT_EQ(director.PlayerLaps, lap + 1);
    }
    EXPECT_TRUE(MConstants::isGameOver);
    EXPECT_TRUE(MConstants::isPlayerWin);
    EXPECT_EQ(director.PlayerPosition, 1);
    EXPECT_GT(director.endTime, 0.0f);
    EXPECT_TRUE(HudMenuManager::instance->gameOverMenu->activeSelf()) << "the results at once";
}

// A sprint's staging as the riders arrive: the tape across the start breaks under the player, a
// curtain fades the screen in from black and hides again, a ball drop shows its balls and lets
// them fall, and each gate tells the player's position on the way through: first through a gate
// no AI rider reached before, second through one an AI rider reached first.
TEST_F(RaceSceneTest, ASprintsPropsAndPositionTextsActAsTheRidersArrive) {
    levels.race = {test::testLevel("untimed", R"("startTape": {"position": [0, 0, 3]},
        "curtains": [{"position": [0, 1.5, 30], "size": [8, 3, 2]}, {"position": [0, 1.5, 34], "size": [8, 3, 2]}],
        "ballDrops": [{"trigger": {"position": [0, 1.5, 50], "size": [8, 3, 2]}, "balls": [[10, 5, 50]]}],
        "routes": [{"name": "line", "waypoints": [[-20, 0, 0], [-20, 0, 70]]}],
        "aiRiders": [{"start": {"position": [-20, 0, -3]}, "route": "line"}, {"start": {"position": [-24, 0, -3]}, "route": "line"}])")};
    race(1, GAME_MODES::CARTOON);
    GameObject& tape = *GameObject::find("RacingLevel_1/StartTape");
    GameObject& balls = GameObject::find("RacingLevel_1/BallDrop")->transform().parent()->find("Balls")->gameObject();
    GameObject& curtain = *HudMenuManager::instance->BlackCurtain;
    const Text& position = *GameObject::find("RaceCanvas/Position")->getComponent<Text>();
    EXPECT_FALSE(curtain.activeSelf());
    EXPECT_FALSE(balls.activeSelf());

    teleport(gate(3));
    EXPECT_FALSE(tape.activeSelf()) << "the player broke the tape";
    teleport(gate(20));
    EXPECT_EQ(position.text, "") << "told on the way out of the gate";
    teleport(gate(26));
    EXPECT_EQ(position.text, "1st Position");

    teleport(gate(30));
    ASSERT_TRUE(curtain.activeSelf());
    EXPECT_GT(curtain.getComponent<Image>()->color.a, 0.8f) << "black at first";
    steps(40); // 0.8 s
    EXPECT_FALSE(curtain.activeSelf()) << "faded and gone";
    teleport(gate(34));
    ASSERT_TRUE(curtain.activeSelf());
    EXPECT_GT(curtain.getComponent<Image>()->color.a, 0.8f) << "the next curtain fades from black again";

    GameObject& rider = *Velk_Demo::instance->Aivechicles[0];
    rider.transform().setPositionAndRotation(gate(40) + glm::vec3(0, 0.4f, 0), glm::quat(1, 0, 0, 0));
    steps(3);
    rider.transform().setPosition({-20, 0.4f, 40});
    teleport(gate(40));
    teleport(gate(46));
    EXPECT_EQ(position.text, "2St position") << "an AI rider was through the gate first";

    teleport(gate(50));
    ASSERT_TRUE(balls.activeSelf());
    GameObject& ball = balls.transform().child(0)->gameObject();
    EXPECT_FALSE(ball.getComponent<Rigidbody>()->isKinematic);
    steps(25);
    EXPECT_LT(ball.transform().position().y, 4.0f) << "it falls";
    steps(50 * 8);
    EXPECT_EQ(ball.getComponent<Rigidbody>(), nullptr) << "at rest, it lies there as scenery";
    EXPECT_NEAR(ball.transform().position().y, 0.45f, 0.05f) << "on the ground";
}

// Every shipped lap race guards its line: from the start, the right way round (checker, guard,
// line) counts a lap; the wrong way (line, then guard) loses the race.
TEST_F(RaceSceneTest, TheShippedLapRacesGuardTheirLineAgainstTheWrongWay) {
    int lapRaces = 0;
    for (const LevelData& shipped : LevelCatalogue::shipped().race) {
        if (!shipped.laps) continue;
        SCOPED_TRACE(shipped.file);
        ++lapRaces;
        const auto onTheGround = [](glm::vec3 p) { return glm::vec3(p.x, 0.0f, p.z); };
        const glm::vec3 checker = onTheGround(shipped.laps->checker.position), line = onTheGround(shipped.laps->line.position);
        const glm::vec3 guard = 0.5f * (checker + line);
        levels.race = {shipped};
        for (const bool rightWay : {true, false}) {
            race(1, GAME_MODES::CARTOON);
            for (const glm::vec3 p : rightWay ? std::vector{checker, guard, line} : std::vector{line, guard}) teleport(p);
            steps(50 * 6); // the blast, then the end
            EXPECT_EQ(MConstants::isGameOver, !rightWay);
            EXPECT_FALSE(MConstants::isPlayerWin);
            EXPECT_EQ(LevelsManager::instance->PlayerLaps, rightWay ? 1 : 0);
        }
    }
    EXPECT_GE(lapRaces, 6) << "every fifth race level goes round laps";
}

// The camera button: chase, front, orbit (with its hint, and the chase rig no longer taking the
// screen back), chase again.
// Riding the wrong way round, into the guard from the line's side, sets off the barrels beside
// the line and loses the race five seconds later.
TEST_F(RaceSceneTest, AWrongWayLapCrossingBlowsTheLinesBarrelsAndLosesTheRace) {
    levels.story = {test::testLevel("untimed", R"("laps": {"line": {"position": [0, 1, 30], "size": [8, 3, 1]},
                                                           "checker": {"position": [0, 1, 26], "size": [8, 3, 1]}})")};
    race();
    GameObject* rig = GameObject::find("Level_1/LapBlast");
    ASSERT_TRUE(rig);
    GameObject& fireball = rig->transform().find("Fireball")->gameObject();
    EXPECT_FALSE(fireball.activeSelf());
    teleport(gate(28)); // the guard, with no checker passed
    EXPECT_TRUE(fireball.activeInHierarchy());
    EXPECT_FALSE(MConstants::isGameOver);
    steps(260); // 5.2 s
    EXPECT_TRUE(MConstants::isGameOver);
    EXPECT_FALSE(MConstants::isPlayerWin);
}

// Explosive barrels by the track: riding in sets them off once, for one damage event.
TEST_F(RaceSceneTest, ExplosiveBarrelsGoOffOnceForOneDamageEvent) {
    levels.story = {test::testLevel("untimed", R"("hazards": [{"position": [6, 0, 30]}])")};
    race();
    HudMenuManager& hud = *HudMenuManager::instance;
    GameObject* rig = GameObject::find("Level_1/Hazard");
    ASSERT_TRUE(rig);
    GameObject& fireball = rig->transform().find("Fireball")->gameObject();
    teleport({6, 0, 31.5f});
    EXPECT_TRUE(fireball.activeInHierarchy());
    EXPECT_FLOAT_EQ(hud.currentHealth, HudMenuManager::MAX_HEALTH - HudMenuManager::Damage);
    EXPECT_EQ(GameObject::find("Level_1/Hazard/Barrel"), nullptr) << "the barrels fly off on their own";
    teleport({0, 0, 20});
    teleport({6, 0, 31.5f});
    EXPECT_FLOAT_EQ(hud.currentHealth, HudMenuManager::MAX_HEALTH - HudMenuManager::Damage) << "spent";
}

TEST_F(RaceSceneTest, TheCameraButtonStepsThroughChaseFrontAndOrbitViews) {
    HudMenuManager::sensitivity = 0.0f; // no sensitivity panel shown in this run
    profile().SensivityValue = 1.6f;
    race();
    EXPECT_FLOAT_EQ(HudMenuManager::sensitivity, 1.6f) << "the orbit view turns by the stored sensitivity";
    auto& views = *GameObject::findObjectOfType<RaceCameraCycle>();
    camSwitcher& rig = *views.chase;
    GameObject& hint = *HudMenuManager::instance->CameraTutorial;
    GameObject& front = *GameObject::findObjectOfType<CameraController>()->FrontCameraView;
    GameObject& chase = rig.backCamera->gameObject();
    GameObject& orbit = rig.aroundCamera->gameObject();
    const auto shown = [](GameObject& g) { return g.activeInHierarchy(); };

    views.NextView();
    steps(3);
    EXPECT_TRUE(shown(front));
    EXPECT_FALSE(shown(chase) || shown(orbit) || shown(hint));

    views.NextView();
    steps(10);
    EXPECT_TRUE(shown(orbit) && rig.aroundCamera->enabled()) << "the chase rig leaves the orbit view on";
    EXPECT_TRUE(shown(hint));
    const Component& icon = *hint.transform().find("Icon")->gameObject().getComponent<Image>();
    const bool lit = icon.enabled();
    steps(15); // 0.3 s
    EXPECT_NE(icon.enabled(), lit) << "the hint's camera icon blinks";
    EXPECT_FALSE(shown(chase) || shown(front));
    EXPECT_EQ(Camera::main(), rig.aroundCamera.get());
    const GameObject& focus = *orbit.getComponent<OrbitCamera>()->target;
    EXPECT_EQ(focus.transform().parent(), &bicycle().transform());
    EXPECT_NEAR(glm::distance(orbit.transform().position(), focus.transform().position()), 4.5f, 0.05f) << "circling the rider";

    views.NextView();
    steps(3);
    EXPECT_EQ(views.view(), RaceCameraCycle::View::Chase);
    EXPECT_TRUE(shown(chase));
    EXPECT_FALSE(shown(orbit) || shown(front) || shown(hint));
}

// A race level paces its riders: the speed its file gives a rider, else the rider's own temperament.
TEST_F(RaceSceneTest, TheRaceLevelSetsTheSpeedItsRidersHoldTo) {
    levels.race = {test::testLevel("untimed", R"("routes": [{"name": "line", "waypoints": [[0, 0, 0], [0, 0, 70]]}],
        "aiRiders": [{"start": {"position": [-2, 0, -3]}, "route": "line", "maximumSpeed": 24},
                     {"start": {"position": [2, 0, -3]}, "route": "line"}])")};
    race(1, GAME_MODES::CARTOON);
    const auto& riders = Velk_Demo::instance->aiControllers;
    ASSERT_EQ(riders.size(), 2u);
    const auto paceOf = [](const ObjectRef<Component>& c) { return static_cast<Kovo_AICarController*>(c.get())->maximumSpeed; };
    EXPECT_EQ(paceOf(riders[0]), 24.0f);
    EXPECT_EQ(paceOf(riders[1]), 28.0f) << "the second rider's own";
}

TEST_F(RaceSceneTest, TimedMissionsCountDownAndEndAtZero) {
    const struct {
        const char* mission;
        bool won, timeOver;
    } cases[] = {{"timed", false, true}, {"survival", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mission);
        levels.story = {test::testLevel(c.mission)};
        race();
        steps(50 * 10); // 10 s
        EXPECT_EQ(Timer::Instance->timerLabel->text, "00 : 39"); // 40 s left, less the start's frame
        steps(50 * 41);
        EXPECT_TRUE(MConstants::isGameOver);
        EXPECT_EQ(MConstants::isPlayerWin, c.won);
        EXPECT_EQ(MConstants::isTimeOver, c.timeOver);
        EXPECT_EQ(Timer::Instance->timerLabel->text, "00 : 00");
    }
}

TEST_F(RaceSceneTest, TheRaceModeIgnoresTheTimedFlagAndTheStoryCamera) {
    levels.story = {test::testLevel("timed", R"("storyCamera": {"position": [5, 5, -5], "lookAt": [0, 0, 0]})")};
    levels.race = {test::testLevel()};
    race(1, GAME_MODES::CARTOON);
    EXPECT_TRUE(MConstants::isGameStarted) << "no mission panel in the race mode";
    EXPECT_TRUE(GameObject::find("RacingLevel_1/StartPoint")) << "the race mode keeps its start marker shown";
    steps(50 * 60);
    EXPECT_FALSE(MConstants::isGameOver) << "the clock counts up and never ends a race";
    EXPECT_EQ(Timer::Instance->timerLabel->text, "01 : 00");
}

TEST_F(RaceSceneTest, AStoryCameraHoldsTheStoryLevelOnTheMissionPanelUntilStart) {
    levels.story = {test::testLevel("timed", R"("storyCamera": {"position": [5, 5, -5], "lookAt": [0, 0, 0]})")};
    race();
    ReadyToGO& ready = *GameObject::findObjectOfType<ReadyToGO>();
    EXPECT_FALSE(MConstants::isGameStarted);
    EXPECT_TRUE(ready.MissionInfo->activeSelf());
    EXPECT_TRUE(GameObject::find("Level_1/StoryCamera"));
    steps(100);
    EXPECT_EQ(Timer::Instance->timerLabel->text, "00 : 49") << "the clock waits, showing the level time";
    ready.StartGame();
    EXPECT_FALSE(ready.MissionInfo->activeSelf());
    EXPECT_FALSE(MConstants::isGameStarted) << "the countdown runs first";
    waitForGo();
    EXPECT_TRUE(MConstants::isGameStarted);
    EXPECT_FALSE(GameObject::find("Level_1/StoryCamera"));
}

// Level 1 and 2 always take skies 0 and 1; with one admissible sky every later level takes it.
TEST_F(RaceSceneTest, SkiesByLevelAndAnOutOfRangeLevelPlaysTheLastOne) {
    levels.story = {test::testLevel(), test::testLevel(), test::testLevel()};
    // The director's sky, which the weather keeps unless it rains.
    const auto chosenSky = [] { return GameObject::findObjectOfType<WeatherEffcetManager>()->clearDaySkyBox; };
    race(1);
    EXPECT_EQ(chosenSky(), LevelsManager::instance->skyMats[0]);
    race(2);
    EXPECT_EQ(chosenSky(), LevelsManager::instance->skyMats[1]);

    Log::Capture log;
    race(30);
    EXPECT_TRUE(log.contains("level 30 is not in Levels (1 to 3): playing level 3")) << "and no crash";
    EXPECT_TRUE(GameObject::find("Level_3"));
    EXPECT_TRUE(Velk_Demo::instance->newVehicle);

    LevelsManager& director = *LevelsManager::instance;
    const auto& skies = director.skyMats;
    director.Levelskybox = static_cast<int>(skies.size()) - 1;
    director.EndlessSkybox();
    EXPECT_EQ(director.Levelskybox, 0) << "after the last sky the endless track wraps to the first";
    EXPECT_EQ(RenderSettings::skybox, skies[0]);
}

TEST(TimerTest, TheClockShowsMinutesAndSecondsAndRatesTheTimeLeft) {
    const struct {
        float seconds;
        const char* shown;
    } clocks[] = {{75.9f, "01 : 15"}, {600.0f, "10 : 00"}, {0.0f, "00 : 00"}, {59.99f, "00 : 59"}, {6000.0f, "100 : 00"}};
    for (const auto& c : clocks) EXPECT_EQ(Timer::format(c.seconds), c.shown) << c.seconds;

    const struct {
        float limit, used;
        int stars;
    } runs[] = {{100, 60, 3}, {100, 70, 3}, {100, 80, 2}, {100, 85, 2}, {100, 90, 1}, {100, 130, 1}, {0, 10, 1}};
    for (const auto& r : runs) EXPECT_EQ(Timer::stars(r.limit, r.used), r.stars) << r.used << " of " << r.limit;
}

} // namespace
} // namespace vd

namespace vd {
namespace {

// Free riding opens the endless track alone; each block trigger moves the sky on and shifts the
// pieces shown by one.
using test::RaceSceneTest;

TEST_F(RaceSceneTest, TheEndlessTrackAdvancesABlockAtATime) {
    race(1, GAME_MODES::FREE);
    EXPECT_FALSE(GameObject::find("Level_1"));
    LevelsManager& director = *LevelsManager::instance;
    EXPECT_EQ(GameObject::findObjectOfType<WeatherEffcetManager>()->clearDaySkyBox, director.skyMats[0])
        << "the scene's own sky until the first block";
    const auto shown = [](const char* name) { return GameObject::find(std::string("FreeModeLevel/") + name) != nullptr; };
    EXPECT_TRUE(shown("Piece1") && shown("Piece3") && !shown("Piece4") && !shown("Piece12"));
    EXPECT_TRUE(shown("Block1") && !shown("Block2"));

    teleport(GameObject::find("FreeModeLevel/Block1")->transform().position() - glm::vec3(0, 2, 0));
    EXPECT_EQ(director.Levelskybox, 1);
    EXPECT_EQ(RenderSettings::skybox, director.skyMats[1]);
    EXPECT_TRUE(!shown("Block1") && shown("Block2"));
    EXPECT_TRUE(shown("Piece4") && !shown("Piece12")) << "the piece ahead shown";

    teleport(GameObject::find("FreeModeLevel/Block2")->transform().position() - glm::vec3(0, 2, 0));
    EXPECT_FALSE(shown("Piece1")) << "the piece behind hidden";
    EXPECT_TRUE(shown("Piece5") && shown("Block3"));
}

} // namespace
} // namespace vd

namespace vd {
namespace {

// A hard landing costs health once; riding on costs nothing.
using test::RaceSceneTest;

TEST_F(RaceSceneTest, AHardLandingIsOneDamageEventAndTheHubCarriesTheSpeed) {
    race();
    HudMenuManager& hud = *HudMenuManager::instance;
    steps(100);
    EXPECT_EQ(hud.currentHealth, 100.0f) << "settling on the ground is no knock";
    bicycle().transform().setPosition(at() + glm::vec3(0, 2.0f, 0));
    steps(100);
    EXPECT_EQ(hud.currentHealth, 80.0f);
    bicycle().getComponent<Rigidbody>()->setVelocity({0, 0, 5});
    steps(1);
    const float speed = bicycle().getComponent<bicycle_code>()->bikeSpeed;
    EXPECT_GT(speed, 10.0f);
    EXPECT_EQ(GameObject::find("gameScenario")->getComponent<controlHub>()->speed, speed) << "the hub carries the bicycle's speed";
}

} // namespace
} // namespace vd

namespace vd {
namespace {

// With an AI rider in the scene before the player's bicycle, the player's crank still drives the
// player's own rider.
using test::RaceSceneTest;

TEST_F(RaceSceneTest, ThePlayersCrankDrivesItsOwnRider) {
    race();
    instantiate(bicycleTemplate(aiBicycles()[0], true), {5, 1, 0}, glm::quat(1, 0, 0, 0));
    GameObject& player = instantiate(bicycleTemplate(playerBicycles()[0], false), {-5, 1, 0}, glm::quat(1, 0, 0, 0));
    // The AI rider's objects come first in the scene, as a rider loaded with the level would.
    steps(2);
    const auto* crank = player.transform().find(BicycleParts::Pedals)->gameObject().getComponent<pedalControls>();
    ASSERT_TRUE(crank && crank->linkToRider);
    EXPECT_EQ(crank->linkToRider->transform().parent(), &player.transform());
}

} // namespace
} // namespace vd

namespace vd {
namespace {

// The race's bicycle carries its pedalling sound where its sound component looks for it, so the
// whir comes back after a skid; the spawner starts it a second into the ride.
using test::RaceSceneTest;

TEST_F(RaceSceneTest, ThePedallingSoundIsOnTheBicycleAndStartsTheRide) {
    race();
    auto* sound = bicycle().getComponent<bike_sound>();
    ASSERT_TRUE(sound);
    ASSERT_TRUE(sound->paddlesound);
    EXPECT_EQ(&sound->paddlesound->gameObject(), &bicycle());
    steps(55);
    EXPECT_TRUE(sound->paddlesound->isPlaying());
}

// Playing a refused level logs why and goes back to the menu; the level after it keeps its number.
TEST_F(RaceSceneTest, ARefusedLevelGoesBackToTheMenuWithItsMessage) {
    engine.scenes().registerScene("UIScene", [](Scene&) {});
    LevelData refused;
    refused.file = "story-02.json";
    refused.refusal = "story-02.json: checkpoints: the chain needs a start gate and a finish, at least 2 gates";
    levels.story = {test::testLevel(), refused, test::testLevel()};
    Log::Capture log;
    race(2);
    EXPECT_TRUE(log.contains("level refused: " + refused.refusal));
    EXPECT_EQ(engine.scenes().activeScene()->name(), "UIScene");
    race(3);
    EXPECT_EQ(engine.scenes().activeScene()->name(), "Vardune2");
    EXPECT_TRUE(GameObject::find("Level_3"));
    EXPECT_FALSE(GameObject::find("Level_2"));
}

} // namespace
} // namespace vd
