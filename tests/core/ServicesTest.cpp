/*
 * Checks three services that the whole process shares: the build settings read from JSON, the
 * folder for the player's data, and the log file with its rotation. Each test works in a temporary
 * folder and goes through static calls, so a value set by one call stays for the next and the
 * order of calls within a test matters. Tests that read a log file back first switch the log away
 * from it.
 */
#include "platform/core/BuildSettings.h"
#include "platform/core/Log.h"
#include "platform/os/DataFolder.h"
#include "support/TempDir.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace vd {
namespace {

TEST(BuildSettingsTest, ReadsKnownKeysAndKeepsDefaultsOnBadFiles) {
    test::TempDir dir;
    BuildSettings::load(dir.write("good.json", R"({"store_page": "https://example.test/store", "extra": 1})"));
    // The unknown key "extra" does not stop the known one from being taken.
    EXPECT_EQ(BuildSettings::get().storePage, "https://example.test/store");

    // Capturing starts after the good load, so the two messages checked below can only come from
    // the malformed and the missing file.
    Log::Capture log;
    BuildSettings::load(dir.write("bad.json", "{not json"));
    // What survives a bad file is the value loaded last, here the one from good.json.
    EXPECT_EQ(BuildSettings::get().storePage, "https://example.test/store");
    BuildSettings::load(dir.file("missing.json"));
    EXPECT_TRUE(log.contains("not a JSON object"));
    EXPECT_TRUE(log.contains("not found"));

    BuildSettings::load(BuildSettings::assetDir() + "/config/settings.json");
    // rfind with position 0 can only match at the very start, so this is a "starts with" test.
    EXPECT_EQ(BuildSettings::get().storePage.rfind("https://", 0), 0u) << "the shipped store page is a web address";
}

TEST(BuildSettingsTest, AdNumbersOutsideTheirRangeKeepTheDefault) {
    test::TempDir dir;
    // A fill rate of 1 is the upper end of its range and is accepted.
    BuildSettings::load(dir.write("ok.json", R"({"ad_load_seconds": 0.25, "ad_fill_rate": 1})"));
    EXPECT_FLOAT_EQ(BuildSettings::get().adLoadSeconds, 0.25f);
    EXPECT_FLOAT_EQ(BuildSettings::get().adFillRate, 1.0f);
    Log::Capture log;
    // One number is below its range and the other value is not a number at all; both are refused
    // key by key, and the values from ok.json stay.
    BuildSettings::load(dir.write("bad.json", R"({"ad_load_seconds": -1, "ad_fill_rate": "most"})"));
    EXPECT_FLOAT_EQ(BuildSettings::get().adLoadSeconds, 0.25f);
    EXPECT_FLOAT_EQ(BuildSettings::get().adFillRate, 1.0f);
    EXPECT_TRUE(log.contains("ad_load_seconds must be a number from 0 to 60"));
    EXPECT_TRUE(log.contains("ad_fill_rate must be a number from 0 to 1"));
    // Puts the shipped settings back, since the loaded values outlast this test.
    BuildSettings::load(BuildSettings::assetDir() + "/config/settings.json");
}

TEST(DataFolderTest, FollowsXdgOrTheGivenFolderAndLogsThere) {
    test::TempDir dir;
    ::setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
    EXPECT_EQ(DataFolder::defaultPath(), dir.file("vardune"));
    ::unsetenv("XDG_DATA_HOME");

    DataFolder::set(dir.file("given") + "/");
    // The slash at the end of the given folder is dropped, so names can be appended with a single
    // one.
    EXPECT_EQ(DataFolder::path(), dir.file("given"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("given")));

    Log::setFile(DataFolder::path() + "/vardune.log");
    // The arguments are joined as they are: the space before 42 comes from the text itself.
    Log::warning("a line for the file ", 42);
    Log::setFile("");
    EXPECT_NE(test::readFile(dir.file("given/vardune.log")).find("[warning] a line for the file 42"), std::string::npos);
}

// The log never grows past about a megabyte, and the one older file holds the lines before.
TEST(LogTest, TheFileTurnsIntoTheOldOneAtAMegabyte) {
    test::TempDir dir;
    const std::string path = dir.file("vardune.log");
    const std::string filler(1000, 'x');
    Log::setQuiet(true);
    Log::setFile(path);
    for (int i = 0; i < 1100; ++i) Log::info(i, " ", filler);
    Log::setFile("");
    EXPECT_LE(std::filesystem::file_size(path), Log::kRotateBytes);
    EXPECT_LE(std::filesystem::file_size(Log::rotatedPath(path)), Log::kRotateBytes);
    EXPECT_NE(test::readFile(Log::rotatedPath(path)).find("] 0 xxx"), std::string::npos);
    EXPECT_NE(test::readFile(path).find("] 1099 xxx"), std::string::npos);

    // A full file left by an earlier run is turned over when the next run opens it.
    test::TempDir other;
    // Exactly at the limit already counts as full: all of these bytes must end up in the old file,
    // and the new one holds just the next line.
    const std::string full = other.write("vardune.log", std::string(Log::kRotateBytes, 'y'));
    Log::setFile(full);
    Log::info("next run");
    Log::setFile("");
    Log::setQuiet(false);
    EXPECT_EQ(std::filesystem::file_size(Log::rotatedPath(full)), Log::kRotateBytes);
    EXPECT_NE(test::readFile(full).find("[info] next run"), std::string::npos);
    EXPECT_LT(std::filesystem::file_size(full), 100u);
}

// A log that takes no lines (a full disk: /dev/full fails every write with ENOSPC, a folder that
// cannot be written) says so once on stderr, even when the log lines themselves are kept off it.
TEST(LogTest, AFileThatTakesNoLinesIsSaidOnceOnStderr) {
    test::TempDir dir;
    for (const std::string& path : {std::string("/dev/full"), dir.file("no-folder/vardune.log")}) {
        SCOPED_TRACE(path);
        Log::setQuiet(true);
        // Capturing starts before the file is set, so a warning given on opening is counted as
        // well as one given on writing.
        testing::internal::CaptureStderr();
        Log::setFile(path);
        for (int i = 0; i < 3; ++i) Log::info("line ", i);
        Log::setFile("");
        Log::setQuiet(false);
        const std::string err = testing::internal::GetCapturedStderr();
        // Three lines were logged, but one line break means one warning.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_EQ(err.rfind("[warning] cannot write the log file " + path + " (", 0), 0u) << err;
    }
}

} // namespace
} // namespace vd
