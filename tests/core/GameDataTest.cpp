// Where the game looks for its level files: beside an installed binary first, then the build tree.
#include "platform/os/GameData.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace vd {
namespace {

// The rows share one temporary root, so each pass clears both folders before building what its row
// asks for. The search result is checked twice: which folder won, and which were tried, in order.
TEST(GameDataTest, FindsTheInstalledFolderFirstThenTheBuildTree) {
    test::TempDir root;
    const auto prefix = root.path() / "usr";
    const std::string installed = (prefix / "share/vardune").string(), buildTree = (root.path() / "src/assets").string();
    // The installed folder is worked out from the binary's own path: usr/games/vardune leads to
    // usr/share/vardune. Nothing creates the binary, so the path alone has to be enough.
    const auto game = prefix / "games/vardune";
    const auto makeFolder = [&root](const std::string& folder, const char* file) {
        std::filesystem::create_directories(folder + "/levels");
        if (*file) root.write(folder + "/levels/" + file, "{}");
    };
    const struct {
        const char* why;
        const char* installedFile; // "" : a levels folder with nothing in it; nullptr: no folder
        const char* buildFile;
        // A reference, so it must name a string that outlives the table; both candidates are
        // locals declared above it.
        const std::string& expected;
    } cases[] = {
        {"both: the installed copy wins", "story-01.json", "story-01.json", installed},
        {"only the build tree", nullptr, "race-01.json", buildTree},
        {"an empty installed levels folder does not count", "", "story-01.json", buildTree},
        {"a levels folder without level files does not count", "README.md", "story-01.json", buildTree},
        {"only the installed copy", "story-01.json", nullptr, installed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Without this the installed copy from the first row would still win in the second, which
        // expects the build tree.
        std::filesystem::remove_all(prefix);
        std::filesystem::remove_all(root.path() / "src");
        if (c.installedFile) makeFolder(installed, c.installedFile);
        if (c.buildFile) makeFolder(buildTree, c.buildFile);
        const GameDataSearch search = findGameData(game, buildTree, "");
        EXPECT_EQ(search.folder, c.expected);
        // Both folders are listed in every row, even where the installed one already won.
        EXPECT_EQ(search.looked, (std::vector<std::string>{installed, buildTree}));
    }
}

TEST(GameDataTest, RefusalNamesEveryLevelsFolderLookedIn) {
    test::TempDir root;
    // Neither folder is created, so both lookups fail. From bin/vardune the installed candidate is
    // share/vardune under the same root.
    const GameDataSearch search = findGameData(root.path() / "bin/vardune", (root.path() / "assets").string(), "");
    EXPECT_FALSE(search.found());
    const std::string line = search.refusal();
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_NE(line.find((root.path() / "share/vardune/levels").string()), std::string::npos) << line;
    EXPECT_NE(line.find((root.path() / "assets/levels").string()), std::string::npos) << line;
}

TEST(GameDataTest, AnOverrideIsTheOnlyPlaceLookedIn) {
    test::TempDir root;
    std::filesystem::create_directories(root.path() / "assets/levels");
    // This level file would satisfy the build tree lookup, so the failure below shows that an
    // override has no fallback.
    root.write("assets/levels/story-01.json", "{}");
    const std::string other = (root.path() / "other").string();
    const GameDataSearch search = findGameData(root.path() / "bin/vardune", (root.path() / "assets").string(), other);
    EXPECT_FALSE(search.found());
    EXPECT_EQ(search.looked, std::vector<std::string>{other});
}

} // namespace
} // namespace vd
