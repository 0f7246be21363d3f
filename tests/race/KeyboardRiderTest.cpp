// The keyboard rider in the real race scene: it answers what it sees a reaction time late, rides
// by holding the player's keys only, and lets go of them when it stops.
#include "RaceSceneFixture.h"

#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "race/KeyboardRider.h"

#include <gtest/gtest.h>

namespace vd {
namespace {

class KeyboardRiderTest : public test::RaceSceneTest {
protected:
    KeyboardRiderTest() { engine.addSystem<InputSystem>(); }
    ~KeyboardRiderTest() override { Input::reset(); }

    KeyboardRider& rider() {
        race();
        return engine.scenes().activeScene()->createObject("Rider").addComponent<KeyboardRider>();
    }
    // Frames of the fixture's 0.02 s in `seconds`.
    static int framesIn(float seconds) { return static_cast<int>(seconds / kStep + 0.5f); }
};

TEST_F(KeyboardRiderTest, ItAnswersWhatItSawAReactionTimeAgo) {
    KeyboardRider& bot = rider();
    steps(framesIn(bot.reactionSeconds) - 1);
    EXPECT_FALSE(Input::getKey("w")) << "it has not yet taken in the gate ahead";
    steps(2);
    EXPECT_TRUE(Input::getKey("w")) << "the gate straight ahead: it pedals";
    steps(framesIn(1.0f));
    EXPECT_FALSE(Input::getKey("a") || Input::getKey("d")) << "riding straight at the gate it leaves the steering alone";

    // The bicycle turned 30 degrees off to the left: the gate now lies to its right.
    bicycle().transform().setRotation(quatFromEuler({0.0f, -30.0f, 0.0f}));
    steps(framesIn(bot.reactionSeconds) - 1);
    EXPECT_FALSE(Input::getKey("d")) << "the turn is not seen yet";
    steps(2);
    EXPECT_TRUE(Input::getKey("d"));
    EXPECT_FALSE(Input::getKey("a"));
}

TEST_F(KeyboardRiderTest, ItRidesTheGatesToTheFinishWithTheKeysAndLetsGoWhenItStops) {
    KeyboardRider& bot = rider();
    steps(framesIn(20.0f));
    EXPECT_TRUE(MConstants::isGameOver);
    EXPECT_TRUE(MConstants::isPlayerWin) << "three gates and the finish, straight ahead";
    EXPECT_EQ(Velk_Demo::instance->resetCount, 0);
    EXPECT_FALSE(Input::getKey("w")) << "the race over, it rides no more";

    // Riding again, then switched off: nothing it held stays down.
    MConstants::isGameOver = false;
    steps(framesIn(0.5f));
    ASSERT_TRUE(Input::getKey("w"));
    bot.setEnabled(false);
    for (const char* key : {"w", "s", "a", "d"}) EXPECT_FALSE(Input::getKey(key)) << key;
}

} // namespace
} // namespace vd
