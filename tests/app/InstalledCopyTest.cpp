// The game as installed: it finds its data beside its own binary, refuses in one line without
// any, names its version, and its manual page lists what --help lists.
#include "platform/core/Version.h"
#include "support/RunBinary.h"
#include "support/TempDir.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <set>

namespace vd {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the programs a test runs, and takes it back after.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) { setenv(name, value.c_str(), 1); }
    ~ScopedEnv() { unsetenv(name_); }
    // A copy's destructor would unset the variable while the original is still meant to hold it.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the pointer is kept, so the name has to outlive the object; a string literal does.
    const char* name_;
};

// The long options of a text: "--name" in --help, "\-\-name" in roff.
std::set<std::string> longOptions(const std::string& text, const std::regex& pattern) {
    // A set drops order and repeats, so two texts compare equal when they name the same options,
    // wherever and however often.
    std::set<std::string> options;
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) {
        std::string name = (*it)[1];
        // Roff escapes the hyphens inside a name too: data\-dir becomes data-dir, as --help spells
        // it.
        name.erase(std::remove(name.begin(), name.end(), '\\'), name.end());
        options.insert(name);
    }
    return options;
}

TEST(InstalledCopyTest, FindsItsDataBesideItsBinaryAndLogsTheVersion) {
    test::TempDir root;
    const fs::path prefix = root.path() / "usr";
    fs::create_directories(prefix / "games");
    fs::create_directories(prefix / "share/vardune");
    std::error_code linked;
    // Unlike a symbolic link, a hard link has no target that could lead back to the build folder.
    // It cannot cross file systems; the error_code overload then reports the failure instead of
    // throwing, and the next line copies.
    fs::create_hard_link(test::vardunePath(), prefix / "games/vardune", linked); // the binary is large
    if (linked) fs::copy_file(test::vardunePath(), prefix / "games/vardune");
    for (const char* folder : {"levels", "config"})
        fs::copy(fs::path(VARDUNE_SOURCE_DIR) / "assets" / folder, prefix / "share/vardune" / folder, fs::copy_options::recursive);

    const test::RunResult run = test::runProgram((prefix / "games/vardune").string(),
                                                 {"--headless", "--frames", "1", "--data-dir", root.file("data")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string log = test::readFile(root.file("data/vardune.log"));
    // The newline closes the match, so a longer path that merely starts with this folder fails.
    EXPECT_NE(log.find(", game data from " + (prefix / "share/vardune").string() + "\n"), std::string::npos) << log;
    EXPECT_NE(log.find("vardune " + std::string(kGameVersion) + " headless"), std::string::npos) << log;
}

TEST(InstalledCopyTest, WithoutLevelFilesTheGameRefusesInOneLineButStillNamesItsVersion) {
    test::TempDir empty;
    ScopedEnv assets("VARDUNE_ASSETS", empty.path().string());
    const test::RunResult refused = test::runVardune({"--headless", "--frames", "1", "--data-dir", empty.file("data")});
    EXPECT_EQ(refused.exitCode, 2);
    // All of stderr is compared, so a second line or a stray warning fails the test too.
    EXPECT_EQ(refused.err, "error: no level files in " + empty.file("levels") +
                               "; reinstall vardune or set VARDUNE_ASSETS to its data folder\n");
    EXPECT_FALSE(fs::exists(empty.file("data"))) << "nothing is written before the refusal";

    // VARDUNE_ASSETS still points at the empty folder here, because assets lives until the test
    // ends.
    const test::RunResult version = test::runVardune({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "vardune " + std::string(kGameVersion) + "\n");
}

TEST(InstalledCopyTest, ManualPageListsExactlyTheOptionsAndCommandsOfHelp) {
    const test::RunResult help = test::runVardune({"--help"});
    ASSERT_EQ(help.exitCode, 0);
    const std::string page = test::readFile(VARDUNE_SOURCE_DIR "/packaging/vardune.6");
    // Cuts from the first occurrence of one heading to the first of the other, so the page needs
    // both, in this order; without the start heading substr throws.
    const auto section = [&page](const char* from, const char* to) {
        return page.substr(page.find(from), page.find(to) - page.find(from));
    };
    // In --help an option counts only after two spaces, or after two spaces and "-h,", which
    // leaves out one mentioned mid-sentence after a single space.
    EXPECT_EQ(longOptions(section(".SH OPTIONS", ".SH COMMANDS"), std::regex(R"(\\-\\-([a-z\\-]+))")),
              longOptions(help.out, std::regex(R"(  (?:-h,)?--([a-z-]+))")));
    const std::string commands = section(".SH COMMANDS", ".SH FILES");
    // Commands are checked from this fixed list, so a new one is covered only once it is added
    // here.
    for (const char* command : {"profile", "ride", "levels", "edit"}) {
        EXPECT_NE(help.out.find("  " + std::string(command) + " "), std::string::npos) << command;
        EXPECT_NE(commands.find(command), std::string::npos) << command;
    }
}

} // namespace
} // namespace vd
