// The stunt feedback in the real race scene: a hop the bicycle really flies pops up over the
// rider and, once its chain runs out, counts on the free ride's score; and what each change of
// the score shows.
#include "RaceSceneFixture.h"

#include "platform/ui/Text.h"
#include "stunts/StuntCallouts.h"
#include "stunts/StuntTracker.h"

namespace vd {
namespace {

using test::RaceSceneTest;

class StuntHudTest : public RaceSceneTest {
protected:
    Text& label(const char* path) { return *GameObject::find(path)->getComponent<Text>(); }
};

TEST_F(StuntHudTest, AHopPopsUpOverTheRiderAndCountsOnTheFreeRidesScore) {
    race(1, GAME_MODES::FREE);
    steps(60); // dropped in and standing
    ASSERT_TRUE(MConstants::isGameStarted);
    bicycle().getComponent<Rigidbody>()->setVelocity({0, 2.5f, 0}); // a third of a metre up
    steps(40);
    EXPECT_EQ(label("RaceCanvas/Stunts/Trick1").text, "Hop  +100");
    EXPECT_EQ(label("RaceCanvas/StuntScore/Score").text, "STUNTS  0") << "banked only when the chain runs out";
    steps(150);
    EXPECT_EQ(label("RaceCanvas/StuntScore/Score").text, "STUNTS  100");
    EXPECT_EQ(label("RaceCanvas/Stunts/Trick1").text, "") << "faded";
}

TEST_F(StuntHudTest, AStoryLevelShowsThePopUpsButNoScore) {
    race(1, GAME_MODES::LEVEL);
    EXPECT_NE(GameObject::find("RaceCanvas/Stunts/Trick1"), nullptr);
    EXPECT_EQ(GameObject::find("RaceCanvas/StuntScore"), nullptr);
}

TEST_F(StuntHudTest, EachChangeOfTheScoreShowsAsAPlayerReadsIt) {
    race(1, GAME_MODES::FREE);
    auto* callouts = GameObject::findObjectOfType<StuntCallouts>();
    ASSERT_NE(callouts, nullptr);
    using Kind = StuntScore::Change::Kind;
    Trick sketchy{"Back Flip", 700, false, 0, 0, {}};
    StuntCombo two{{"Hop", "Back Flip"}, 1500};
    const struct {
        StuntScore::Change change;
        const char* shown; // "" when nothing pops
    } rows[] = {
        {{Kind::Added, {{"Back Flip"}, 700}, sketchy}, "Back Flip  +700  sketchy"},
        {{Kind::Banked, two, {}}, "COMBO x2  +3,000"},
        {{Kind::Banked, {{"Hop"}, 100}, {}}, ""}, // one trick has shown its points already
        {{Kind::Voided, two, {}}, "CRASHED  combo lost"},
    };
    std::string newest;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.shown);
        callouts->show(row.change);
        steps(1);
        if (*row.shown) newest = row.shown;
        EXPECT_EQ(label("RaceCanvas/Stunts/Trick1").text, newest);
    }
    EXPECT_EQ(StuntCallouts::thousands(1234567), "1,234,567");
    EXPECT_EQ(StuntCallouts::thousands(999), "999");
}

} // namespace
} // namespace vd
