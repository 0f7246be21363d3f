// The start's countdown in the real race scene: 3, 2, 1 and GO a second apart, with the player's
// controls, the clock and the AI riders held until GO, and a pause holding the countdown itself.
#include "RaceSceneFixture.h"

#include "bicycle/PlayerHub.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "race/ReadyToGO.h"

#include <gtest/gtest.h>

namespace vd {
namespace {

// The straight with two AI riders behind the start, on one route down the middle.
LevelData raceLevel() {
    return test::testLevel("untimed", R"("routes": [{"name": "middle", "waypoints": [[0, 0, 20], [0, 0, 70]]}],
        "aiRiders": [{"start": {"position": [-2.5, 0, -3]}, "route": "middle"}, {"start": {"position": [2.5, 0, -3]}, "route": "middle"}])");
}

class CountdownTest : public test::RaceSceneTest {
protected:
    CountdownTest() {
        engine.addSystem<InputSystem>();
        levels.race = {raceLevel()};
    }
    ~CountdownTest() override { Input::reset(); }

    ReadyToGO& start() { return *GameObject::findObjectOfType<ReadyToGO>(); }
    // The countdown text shown now ("" for none); each step shows one alone.
    std::string shownText() {
        std::string shown;
        for (const auto& text : start().TextArray)
            if (text->activeInHierarchy()) shown += text->getComponent<Text>()->text;
        return shown;
    }
    bool aiAwake() {
        bool awake = true;
        for (const auto& c : Velk_Demo::instance->aiControllers) awake = awake && c->enabled();
        return awake;
    }
};

TEST_F(CountdownTest, ThreeTwoOneGoASecondApartWithTheRideHeldUntilGo) {
    Input::setKey("w", true); // a player ready on the pedals from the first frame
    open(1, GAME_MODES::CARTOON);
    ASSERT_EQ(Velk_Demo::instance->aiControllers.size(), 2u);
    steps(40); // settled on the ground
    const glm::vec3 from = at();
    const struct {
        int untilStep; // physics steps of 0.02 s since the race opened
        const char* shown;
        bool started;
    } moments[] = {
        {45, "3", false},  {48, "3", false},  {52, "2", false},   {98, "2", false},  {102, "1", false},
        {148, "1", false}, {152, "GO!", true}, {198, "GO!", true}, {202, "", true},
    };
    int stepped = 42;
    for (const auto& m : moments) {
        steps(m.untilStep - stepped);
        stepped = m.untilStep;
        SCOPED_TRACE("step " + std::to_string(m.untilStep));
        EXPECT_EQ(shownText(), m.shown);
        EXPECT_EQ(MConstants::isGameStarted, m.started);
        EXPECT_EQ(start().blackImage->activeSelf(), !m.started) << "the shade lifts at GO";
        EXPECT_EQ(aiAwake(), m.started);
        if (!m.started) {
            EXPECT_LE(Timer::Instance->time, 0.021f) << "the clock stands at its start frame";
            EXPECT_EQ(GameObject::find(kPlayerHubObjectName)->getComponent<controlHub>()->Vertical, 0.0f);
            EXPECT_LT(glm::distance(at(), from), 0.05f) << "W held does not move the bicycle before GO";
        }
    }
    EXPECT_NEAR(Timer::Instance->time, 1.0f, 0.1f) << "the clock counts from GO";
    EXPECT_GT(glm::distance(at(), from), 0.5f) << "W held rides away at GO";
}

// The countdown runs on game time: the pause menu, which all but stops it, holds the number shown.
TEST_F(CountdownTest, APauseHoldsTheCountdownOnItsNumber) {
    open(1, GAME_MODES::CARTOON);
    steps(70); // 1.4 s: "2"
    ASSERT_EQ(shownText(), "2");
    Velk_Demo::instance->PauseGame();
    steps(300);
    EXPECT_EQ(shownText(), "2");
    EXPECT_FALSE(MConstants::isGameStarted);
    HudMenuManager::instance->Resume();
    steps(80);
    EXPECT_EQ(shownText(), "GO!");
    EXPECT_TRUE(MConstants::isGameStarted);
}

} // namespace
} // namespace vd
