// The best-times file beside the profile: a faster time replaces the kept one, a file that is not
// a JSON object is kept aside and the times start over, and an entry that is not a time is left out.
#include "profile/BestTimes.h"
#include "profile/SaveFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace vd {
namespace {

TEST(BestTimesTest, OnlyAFasterTimeReplacesTheKeptOneAndTheFileKeepsIt) {
    test::TempDir dir;
    BestTimes times = BestTimes::load(dir.path().string());
    EXPECT_FALSE(times.best("story-01")) << "no file, no times";
    EXPECT_TRUE(times.offer("story-01", 30.5f)) << "the first";
    EXPECT_FALSE(times.offer("story-01", 31.0f));
    EXPECT_FALSE(times.offer("story-01", 30.5f)) << "a tie is no better";
    EXPECT_FALSE(times.offer("story-01", 0.0f)) << "no time";
    EXPECT_TRUE(times.offer("story-01", 29.25f));
    EXPECT_TRUE(times.offer("race-05", 120.0f));
    ASSERT_TRUE(times.save(dir.path().string()));
    const BestTimes again = BestTimes::load(dir.path().string());
    EXPECT_EQ(again.best("story-01"), 29.25f);
    EXPECT_EQ(again.best("race-05"), 120.0f);
}

TEST(BestTimesTest, ADamagedFileIsKeptAsideAndBadEntriesAreLeftOut) {
    const struct {
        const char* content;
        bool keptAside;
        std::optional<float> story1;
    } cases[] = {
        {"not json at all", true, std::nullopt},
        {"[1, 2]", true, std::nullopt},
        {R"({"story-01": "fast", "story-02": 12.5})", false, std::nullopt},
        {R"({"story-01": -3, "story-02": 12.5})", false, std::nullopt},
        {R"({"story-01": 40.5})", false, 40.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        test::TempDir dir;
        dir.write(BestTimes::kFileName, c.content);
        const BestTimes times = BestTimes::load(dir.path().string());
        EXPECT_EQ(times.best("story-01"), c.story1);
        EXPECT_EQ(SaveFile::damagedCopies(dir.file(BestTimes::kFileName)).size(), c.keptAside ? 1u : 0u);
    }
}

} // namespace
} // namespace vd
