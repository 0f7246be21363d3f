// Saving the player's levels: safe names only, one file a level, a draft kept apart until the
// level keeps every rule, and the file read back as it was made.
#include "EditorFixture.h"
#include "editor/LevelWriter.h"
#include "editor/PlayerLevels.h"
#include "platform/core/Log.h"
#include "platform/os/DataFolder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace vd {
namespace {

// Saves small levels through savePlayerLevel and checks both the returned result and the files
// left on disk. The cases cover names that are refused, a level that moves from draft to
// published, and a write that fails over an existing file. Each test gets its own temporary
// directory: dir is constructed before the constructor body points DataFolder into it, and the
// destructor body resets DataFolder before dir is destroyed.
class PlayerLevelsTest : public ::testing::Test {
protected:
    PlayerLevelsTest() { DataFolder::set(dir.file("data")); }
    ~PlayerLevelsTest() override { DataFolder::set(""); }

    static LevelDocument playable() { return test::straightLevel(); }

    test::TempDir dir;
};

TEST_F(PlayerLevelsTest, UnsafeNamesAreRefusedAndNothingIsWritten) {
    const LevelDocument doc = playable();
    // The explicit length 5 keeps the zero byte inside the string; built from the bare literal it
    // would end at "nul" and test nothing. The 65 letters are one more than the longest name
    // accepted below.
    for (const std::string& name : std::vector<std::string>{"", "../escape", "a/b", "a\\b", ".hidden", "..", std::string("nul\0x", 5), "tab\there",
                                   std::string(65, 'x')}) {
        // Declared inside the loop, so a message left by an earlier name cannot pass for this
        // one's.
        std::string error;
        EXPECT_FALSE(savePlayerLevel(doc, name, error)) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
    // Even the folder must be missing, so a name has to be refused before any directory is made.
    EXPECT_FALSE(std::filesystem::exists(playerLevelsFolder()));
    for (const std::string& name : std::vector<std::string>{"My level", "zig-zag 2", "Ünïcode", std::string(64, 'x')}) EXPECT_FALSE(levelNameProblem(name)) << name;
}

TEST_F(PlayerLevelsTest, ALevelWithFindingsIsADraftUntilItKeepsEveryRule) {
    LevelDocument doc = playable();
    doc.placeGate(test::gateAt({0, 0, 62}), std::nullopt); // too close to the gate before
    std::string error;
    const std::optional<SavedLevel> draft = savePlayerLevel(doc, "Mine", error);
    ASSERT_TRUE(draft) << error;
    EXPECT_TRUE(draft->draft);
    EXPECT_EQ(draft->path, playerDraftsFolder() + "/Mine.json");
    EXPECT_FALSE(std::filesystem::exists(playerLevelsFolder() + "/Mine.json")) << "not published";

    // Takes back the gate, the only edit, so the same document under the same name now has no
    // findings.
    doc.undo();
    const std::optional<SavedLevel> published = savePlayerLevel(doc, "Mine", error);
    ASSERT_TRUE(published) << error;
    EXPECT_FALSE(published->draft);
    EXPECT_EQ(published->path, playerLevelsFolder() + "/Mine.json");
    EXPECT_FALSE(std::filesystem::exists(draft->path)) << "the draft goes once the level is published";

    const std::optional<LevelData> read = loadLevelFile(published->path, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->file, "Mine.json");
    // The saved file carries its own name, so the expected level needs that name too before the
    // two are compared.
    LevelData expected = doc.level();
    expected.file = "Mine.json";
    // First the raw bytes on disk, then the level as the loader understood them: a loader that
    // dropped a field would pass the first check and could fail the second.
    EXPECT_EQ(test::readFile(published->path), writeLevel(expected));
    EXPECT_EQ(writeLevel(*read), writeLevel(expected));
}

TEST_F(PlayerLevelsTest, AFailedWriteKeepsTheLevelThatWasThere) {
    std::string error;
    ASSERT_TRUE(savePlayerLevel(playable(), "Kept", error)) << error;
    const std::string path = playerLevelsFolder() + "/Kept.json";
    const std::string before = test::readFile(path);
    // The temporary file's place taken by a folder: the new bytes cannot be written.
    std::filesystem::create_directory(path + ".tmp");
    // The coin makes the new bytes differ from the old, so a write that got through would show in
    // the last comparison.
    LevelDocument changed = playable();
    changed.placeCoin({0, 0, 30});
    Log::setQuiet(true);
    EXPECT_FALSE(savePlayerLevel(changed, "Kept", error));
    Log::setQuiet(false);
    EXPECT_NE(error.find("Kept.json"), std::string::npos) << error;
    EXPECT_EQ(test::readFile(path), before);
}

} // namespace
} // namespace vd
