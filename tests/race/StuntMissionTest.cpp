// A stunt mission in the real race scene: through the finish it is won only with its score,
// its stars are read on the score, and the results pay the stunt score's gold and keep the best.
#include "RaceSceneFixture.h"

#include "platform/ui/Text.h"
#include "support/TempDir.h"
#include <fstream>
#include "stunts/StuntRecords.h"
#include "stunts/StuntTracker.h"

namespace vd {
namespace {

using test::RaceSceneTest;

class StuntMissionTest : public RaceSceneTest {
protected:
    StuntMissionTest() {
        levels = LevelCatalogue{{test::testLevel("stunt\", \"score\": 100, \"text\": \"Hop!")}, {}, {}};
    }
    // A hop the bicycle really flies (100 points), banked once its chain runs out.
    void hop() {
        bicycle().getComponent<Rigidbody>()->setVelocity({0, 2.5f, 0});
        steps(200);
    }
    void finish() {
        for (float z : {20.0f, 40.0f, 60.0f}) teleport({0, 0, z}, 3);
        steps(300); // the results show 4 s after the finish
    }
};

TEST_F(StuntMissionTest, ThroughTheFinishShortOfItsScoreIsALoss) {
    race();
    steps(60);
    finish();
    EXPECT_TRUE(MConstants::isGameOver);
    EXPECT_FALSE(MConstants::isPlayerWin);
}

TEST_F(StuntMissionTest, WithItsScoreTheFinishWinsAndTheResultsPayTheStuntScore) {
    race();
    steps(60);
    const int gold = profile().PlayerGold;
    hop();
    ASSERT_EQ(StuntTracker::current->score().banked(), 100);
    finish();
    EXPECT_TRUE(MConstants::isPlayerWin);
    EXPECT_EQ(Timer::Instance->getStars(), 1) << "100 of 100: nothing over the target";
    const GameObject* line = GameObject::find("RaceCanvas/GameOverMenu/Panel/StuntPayout");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getComponent<Text>()->text, "STUNT SCORE 100   +10 GOLD   NEW BEST");
    EXPECT_GE(profile().PlayerGold, gold + 10);
    EXPECT_EQ(StuntRecords::best(dir.path().string(), "level 1"), 100);
}

TEST(StuntRecordsTest, TheBestIsKeptAndADamagedFileIsSetAsideForAFreshOne) {
    test::TempDir dir;
    const std::string folder = dir.path().string();
    EXPECT_TRUE(StuntRecords::offer(folder, "level 3", 900));
    EXPECT_FALSE(StuntRecords::offer(folder, "level 3", 800));
    EXPECT_EQ(StuntRecords::best(folder, "level 3"), 900);
    EXPECT_EQ(StuntRecords::best(folder, "free"), 0);
    {
        std::ofstream broken(folder + "/" + StuntRecords::kFileName, std::ios::trunc);
        broken << "{\"best_stunt_score\": [";
    }
    Log::setQuiet(true);
    EXPECT_EQ(StuntRecords::best(folder, "level 3"), 0);
    EXPECT_TRUE(StuntRecords::offer(folder, "level 3", 50));
    Log::setQuiet(false);
    EXPECT_EQ(StuntRecords::best(folder, "level 3"), 50);
}

} // namespace
} // namespace vd
