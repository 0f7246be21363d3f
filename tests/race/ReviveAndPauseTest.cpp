// The revive offer, the reset advertisement and the pause menu, with the real ad scheduler over
// the stand-in ad networks filling every load.
#include "RaceSceneFixture.h"

#include "ai/Kovo_AICarController.h"
#include "bicycle/PlayerHub.h"
#include "bicycle/bicycle_code.h"
#include "menu/SenstivityController.h"
#include "race/GameOverMenuManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/services/AdServices.h"
#include "platform/ui/Text.h"
#include "race/ReadyToGO.h"

#include <gtest/gtest.h>

namespace vd {
namespace {

class ReviveAndPauseTest : public test::RaceSceneTest {
protected:
    // Short enough for the 20 steps in raceWithAds(), 0.4 s at 50 steps a second, to outlast the
    // load.
    static constexpr float kLoadSeconds = 0.1f;

    ReviveAndPauseTest() {
        // The ad services start in the constructor, before a test builds its race, and every load
        // is filled, so whether an offer appears depends on the game's own rules.
        AdServiceSettings settings;
        settings.fill = AdFill::Always;
        settings.loadSeconds = kLoadSeconds;
        ads = &AdServices::start(engine, settings);
    }
    // The volume is global, and a test may end with it at 0.
    ~ReviveAndPauseTest() override { AudioListener::setVolume(1.0f); }

    // The race on story level `number` with its advertisements loaded.
    void raceWithAds(int number = 1) {
        race(number);
        steps(20);
    }
    void untilTheAdvertisementEnds() {
        for (int i = 0; i < 2000 && ads->onScreen(); ++i) steps(1);
        steps(2); // its outcome reaches the game a frame later
    }

    AdServices* ads = nullptr;
};

TEST_F(ReviveAndPauseTest, ALossWithAVideoReadyOffersTheReviveWhichRestoresHealthAndClock) {
    raceWithAds();
    HudMenuManager& hud = *HudMenuManager::instance;
    // Lets the clock run for 5 s, so that a reading below 1 s after the revive proves a restart.
    steps(50 * 5);
    for (int hit = 0; hit < 5; ++hit) hud.doDamage();
    EXPECT_TRUE(hud.reviveMenu->activeSelf());
    EXPECT_FALSE(hud.gameOverMenu->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.001f);
    EXPECT_EQ(AudioListener::volume(), 0.0f);

    // Accepting only closes the menu and starts the video. Health, clock, time scale and sound
    // come back when the video has ended.
    hud.YesRevive();
    EXPECT_FALSE(hud.reviveMenu->activeSelf());
    EXPECT_TRUE(MConstants::isGameOver) << "over until the video has been watched";
    untilTheAdvertisementEnds();
    EXPECT_FALSE(MConstants::isGameOver);
    EXPECT_EQ(hud.currentHealth, 100.0f);
    EXPECT_LT(Timer::Instance->time, 1.0f) << "the clock starts again";
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(AudioListener::volume(), 1.0f) << "the sound is back on";

    for (int hit = 0; hit < 5; ++hit) hud.doDamage();
    EXPECT_TRUE(hud.reviveMenu->activeSelf()) << "offered again at the next loss";
    hud.NoRevive();
    EXPECT_TRUE(hud.gameOverMenu->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(ReviveAndPauseTest, AWinNeverOffersARevive) {
    // With a video ready, the missing offer can only be due to the win.
    raceWithAds();
    for (float z : {20.0f, 40.0f, 60.0f}) teleport({0, 0, z});
    steps(50 * 5);
    EXPECT_FALSE(HudMenuManager::instance->reviveMenu->activeSelf());
    EXPECT_TRUE(HudMenuManager::instance->gameOverMenu->activeSelf());
}

// A lap race is settled at its line: an AI rider home there first (once it has ridden the laps
// of its route) takes first place, and the player's finish behind it is a loss in second place,
// straight to the results, with no revive offered, though a video is ready.
TEST_F(ReviveAndPauseTest, BehindAnAIRiderAtTheLapLineTheRaceIsLostInSecondPlaceWithNoRevive) {
    levels.race = {test::testLevel("untimed", R"("laps": {"count": 1, "line": {"position": [0, 1, 66], "size": [8, 3, 1]},
                                                             "checker": {"position": [0, 1, 62], "size": [8, 3, 1]}},
        "routes": [{"name": "line", "waypoints": [[-20, 0, 0], [-20, 0, 70]]}],
        "aiRiders": [{"start": {"position": [-20, 0, -3]}, "route": "line"}, {"start": {"position": [-24, 0, -3]}, "route": "line"}])")};
    race(1, GAME_MODES::CARTOON);
    steps(20);
    GameObject& rider = *Velk_Demo::instance->Aivechicles[0];
    auto& controller = *rider.getComponent<Kovo_AICarController>();
    const auto riderOverTheLine = [&](int laps) {
        controller.lap = laps;
        rider.transform().setPositionAndRotation({0, 0.4f, 66}, glm::quat(1, 0, 0, 0));
        rider.getComponent<Rigidbody>()->setVelocity(glm::vec3(0.0f));
        steps(3);
        rider.transform().setPosition({-20, 0.4f, 40});
        steps(3);
    };
    riderOverTheLine(0);
    EXPECT_FALSE(controller.finished) << "its lap still to ride";
    riderOverTheLine(1);
    EXPECT_TRUE(controller.finished);
    EXPECT_FALSE(controller.enabled()) << "home, out of the race";
    EXPECT_EQ(LevelsManager::instance->totalVehicleReachedBeforePlayer, 1);

    for (float z : {62.0f, 66.0f, 20.0f, 40.0f, 60.0f, 62.0f, 66.0f}) teleport({0, 0, z});
    HudMenuManager& hud = *HudMenuManager::instance;
    EXPECT_TRUE(MConstants::isGameOver);
    EXPECT_FALSE(MConstants::isPlayerWin);
    EXPECT_EQ(LevelsManager::instance->PlayerPosition, 2);
    EXPECT_FALSE(hud.reviveMenu->activeSelf());
    ASSERT_TRUE(hud.gameOverMenu->activeSelf());
    const auto& results = *GameObject::findObjectOfType<GameOverMenuManager>();
    EXPECT_TRUE(results.FailUI->activeSelf());
    EXPECT_EQ(results.goldReward->text, "YOU ARE AT :2ND - Position");
}

TEST_F(ReviveAndPauseTest, EveryThirdFallOffersAnAdvertisementBeforeTheReset) {
    raceWithAds();
    Velk_Demo& spawner = *Velk_Demo::instance;
    spawner.ResetCar(); // a reset before any fall (the bot's, after a crash) is no third fall
    // No falls counted yet is also a multiple of three, so a plain remainder check would wrongly
    // bring up an advertisement here.
    EXPECT_FALSE(spawner.PauseMenu->activeSelf());
    EXPECT_FALSE(ads->onScreen());
    const char* captions[] = {"Tap Here to Revive", "Tap Here to Revive", "Watch Ad to Revive", "Tap Here to Revive", "Tap Here to Revive",
                              "Watch Ad to Revive"};
    for (int fall = 1; fall <= 6; ++fall) {
        SCOPED_TRACE(fall);
        teleport({40, 0.5f, 40});
        // The caption is set by the fall itself, before ResetCar(), so the player knows in advance
        // that falls 3 and 6 cost an advertisement.
        EXPECT_EQ(spawner.reviveText->text, captions[fall - 1]);
        spawner.ResetCar();
        EXPECT_EQ(spawner.PauseMenu->activeSelf(), fall % 3 == 0) << "the race waits behind the advertisement";
        steps(2); // out of the fall zone
        if (fall % 3 == 0) {
            untilTheAdvertisementEnds();
            // The end of the advertisement does not close the pause menu in this test; Resume()
            // starts the race again before the next fall.
            HudMenuManager::instance->Resume();
            steps(20); // the next advertisement loads
        }
    }
}

// The shipped river level, ridden into the river three times: the rider crashes on the river bed
// (which lies inside the fall zone) each time, and each is a fall; the third offers the video.
TEST_F(ReviveAndPauseTest, EveryCrashInTheRiverIsAFallAndTheThirdOffersTheAdvertisement) {
    const auto& shipped = LevelCatalogue::shipped().story;
    ASSERT_GE(shipped.size(), 3u);
    levels.story.assign(shipped.begin(), shipped.begin() + 3); // level 3: "River Crossing"
    raceWithAds(3);
    GameObject::findObjectOfType<ReadyToGO>()->StartGame(); // off the mission panel
    Velk_Demo& spawner = *Velk_Demo::instance;
    controlHub& hub = *GameObject::find(kPlayerHubObjectName)->getComponent<controlHub>();
    const bicycle_code& bike = *bicycle().getComponent<bicycle_code>();
    const char* captions[] = {"Tap Here to Revive", "Tap Here to Revive", "Watch Ad to Revive"};
    for (int fall = 1; fall <= 3; ++fall) {
        SCOPED_TRACE(fall);
        teleport({20, 0, 74}); // on the bank, off the bridge, 6 m short of the water
        hub.Vertical = 1.0f;
        for (int i = 0; i < 50 * 6 && !bike.crashed; ++i) steps(1);
        hub.Vertical = 0.0f;
        steps(25);
        ASSERT_TRUE(bike.crashed) << "the rider is thrown on the river bed";
        ASSERT_LT(at().y, -4.0f);
        EXPECT_EQ(spawner.countAd, fall);
        EXPECT_EQ(spawner.reviveText->text, captions[fall - 1]);
        spawner.ResetCar();
        EXPECT_EQ(spawner.PauseMenu->activeSelf(), fall == 3) << "the race waits behind the advertisement";
        if (fall == 3) untilTheAdvertisementEnds();
        steps(25);
    }
}

TEST_F(ReviveAndPauseTest, PauseNearlyStopsTheRaceAndMutesItUntilResume) {
    race();
    const float clock = Timer::Instance->time;
    Velk_Demo::instance->PauseGame();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.001f);
    EXPECT_EQ(AudioListener::volume(), 0.0f);
    steps(50);
    // 50 steps are 1 s, which at scale 0.001 adds about 0.001 s to the clock. The race is slowed,
    // not stopped, so the check allows a small gain.
    EXPECT_LT(Timer::Instance->time - clock, 0.01f);
    HudMenuManager::instance->Resume();
    EXPECT_FALSE(Velk_Demo::instance->PauseMenu->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(AudioListener::volume(), 1.0f);

    // The pause menu's sensitivity panel sets the one camera sensitivity the orbit camera reads.
    profile().SensivityValue = 1.4f;
    // Pausing reads the stored sensitivity into the HUD's value. Moving the slider afterwards must
    // reach both the orbit camera and the profile.
    Velk_Demo::instance->PauseGame();
    EXPECT_FLOAT_EQ(HudMenuManager::sensitivity, 1.4f);
    GameObject::findObjectOfType<SenstivityController>()->OnValueChanged(0.8f);
    EXPECT_FLOAT_EQ(OrbitCamera::sensitivity, 0.8f);
    EXPECT_FLOAT_EQ(profile().SensivityValue, 0.8f);
    HudMenuManager::instance->Resume();

    profile().isSoundOn = false;
    // Resume() must take the volume from the player's setting; simply putting it back to 1 would
    // turn the sound on against that setting.
    Velk_Demo::instance->PauseGame();
    HudMenuManager::instance->Resume();
    EXPECT_EQ(AudioListener::volume(), 0.0f) << "the player's sound setting is off";
}

} // namespace
} // namespace vd
