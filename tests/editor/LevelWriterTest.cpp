// The writer against the loader: every shipped level, read, written and read again, is the same
// level, and writing it again gives the same bytes.
#include "editor/LevelWriter.h"
#include "platform/core/BuildSettings.h"
#include "scenes/LevelRules.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace vd {
namespace {

TEST(LevelWriterTest, EveryShippedLevelReadsBackAsWrittenAndWritesTheSameBytes) {
    std::error_code ec;
    const auto files = levelFilesIn(BuildSettings::assetDir() + "/levels", ec);
    ASSERT_GE(files.size(), 40u);
    for (const auto& path : files) {
        std::string error;
        const std::optional<LevelData> level = loadLevelFile(path.string(), error);
        ASSERT_TRUE(level) << error;
        const std::string written = writeLevel(*level);
        const std::optional<LevelData> again = parseLevel(written, level->file, error);
        ASSERT_TRUE(again) << error;
        EXPECT_EQ(writeLevel(*again), written) << path;
        // Spot checks that the fields came through, beyond the writer agreeing with itself.
        EXPECT_EQ(again->track.size(), level->track.size()) << path;
        EXPECT_EQ(again->props.size(), level->props.size()) << path;
        EXPECT_EQ(again->routes.size(), level->routes.size()) << path;
        EXPECT_EQ(again->laps.has_value(), level->laps.has_value()) << path;
        EXPECT_EQ(again->animated.size(), level->animated.size()) << path;
        EXPECT_EQ(again->ballDrops.size(), level->ballDrops.size()) << path;
        EXPECT_EQ(again->startTape.has_value(), level->startTape.has_value()) << path;
        EXPECT_EQ(checkLevelRules(*again, *levelListOf(level->file)), checkLevelRules(*level, *levelListOf(level->file))) << path;
    }
}

TEST(LevelWriterTest, ListsOfNumbersStandOnOneLine) {
    LevelData level;
    level.name = "Line";
    level.start.position = {1.5f, 0.0f, -2.0f};
    const std::string written = writeLevel(level);
    EXPECT_NE(written.find("\"position\": [1.5, 0.0, -2.0]"), std::string::npos) << written;
}

} // namespace
} // namespace vd
