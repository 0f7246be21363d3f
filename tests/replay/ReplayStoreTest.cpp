// The level's best run on disk: only a won run that beats the kept one replaces it, and an
// unreadable file is set aside under a name of its own so the level plays on without it.
#include "replay/ReplayFile.h"
#include "replay/ReplayStore.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace vd {
namespace {

Replay run(bool won, float clock) {
    Replay r;
    r.header.gameVersion = "0.1.0";
    r.outcome = {won, clock, 3, 1};
    r.frames.assign(5, FrameInput{});
    r.steps.assign(4, StepInput{});
    return r;
}

TEST(ReplayStoreTest, KeepsTheFirstWinThenOnlyFasterOnes) {
    test::TempDir dir;
    const std::string folder = dir.path().string();
    struct Offer {
        bool won;
        float clock;
        bool kept;
        float best; // s kept after the offer
    };
    const Offer offers[] = {
        {false, 20.0f, false, 0.0f}, // a lost run is never kept
        {true, 40.0f, true, 40.0f},  // the first win
        {true, 45.0f, false, 40.0f}, // slower
        {true, 40.0f, false, 40.0f}, // as fast: the older one stays
        {true, 38.5f, true, 38.5f},  // faster
    };
    for (const Offer& o : offers) {
        SCOPED_TRACE(testing::Message() << (o.won ? "won in " : "lost at ") << o.clock);
        EXPECT_EQ(ReplayStore::offer(folder, "story-03", run(o.won, o.clock)), o.kept);
        const auto best = ReplayStore::best(folder, "story-03");
        ASSERT_EQ(best.has_value(), o.best > 0.0f);
        if (best) {
            EXPECT_EQ(best->outcome.clock, o.best);
        }
    }
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "replays" / "story-03.best"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "replays" / "story-03.best.tmp"));
}

TEST(ReplayStoreTest, AnUnreadableBestIsSetAsideAndTheNextWinTakesItsPlace) {
    test::TempDir dir;
    const std::string folder = dir.path().string();
    std::filesystem::create_directories(dir.path() / "replays");
    const std::string file = ReplayStore::path(folder, "race-02");
    std::string bytes = ReplayFile::encode(run(true, 10.0f));
    bytes[bytes.size() / 2] ^= 0x55;
    dir.write("replays/race-02.best", bytes);

    EXPECT_FALSE(ReplayStore::best(folder, "race-02"));
    EXPECT_FALSE(std::filesystem::exists(file)) << "set aside, not read again next time";
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path() / "replays"))
        if (entry.path().filename().string().starts_with("race-02.best.damaged-")) {
            ++kept;
            EXPECT_EQ(test::readFile(entry.path().string()), bytes) << "kept as it was";
        }
    EXPECT_EQ(kept, 1);

    EXPECT_TRUE(ReplayStore::offer(folder, "race-02", run(true, 30.0f))) << "a slower run than the damaged one's is the best now";
    ASSERT_TRUE(ReplayStore::best(folder, "race-02"));
}

} // namespace
} // namespace vd
