#include "platform/core/BuildSettings.h"
#include "platform/core/Log.h"
#include "platform/os/DataFolder.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace vd {
namespace {

TEST(BuildSettingsTest, ReadsKnownKeysAndKeepsDefaultsOnBadFiles) {
    test::TempDir dir;
    BuildSettings::load(dir.write("good.json", R"({"store_page": "https://example.test/store", "extra": 1})"));
    EXPECT_EQ(BuildSettings::get().storePage, "https://example.test/store");

    Log::Capture log;
    BuildSettings::load(dir.write("bad.json", "{not json"));
    EXPECT_EQ(BuildSettings::get().storePage, "https://example.test/store");
    BuildSettings::load(dir.file("missing.json"));
    EXPECT_TRUE(log.contains("not a JSON object"));
    EXPECT_TRUE(log.contains("not found"));

    BuildSettings::load(BuildSettings::assetDir() + "/config/settings.json");
    EXPECT_EQ(BuildSettings::get().storePage.rfind("https://", 0), 0u) << "the shipped store page is a web address";
}

TEST(BuildSettingsTest, AdNumbersOutsideTheirRangeKeepTheDefault) {
    test::TempDir dir;
    BuildSettings::load(dir.write("ok.json", R"({"ad_load_seconds": 0.25, "ad_fill_rate": 1})"));
    EXPECT_FLOAT_EQ(BuildSettings::get().adLoadSeconds, 0.25f);
    EXPECT_FLOAT_EQ(BuildSettings::get().adFillRate, 1.0f);
    Log::Capture log;
    BuildSettings::load(dir.write("bad.json", R"({"ad_load_seconds": -1, "ad_fill_rate": "most"})"));
    EXPECT_FLOAT_EQ(BuildSettings::get().adLoadSeconds, 0.25f);
    EXPECT_FLOAT_EQ(BuildSettings::get().adFillRate, 1.0f);
    EXPECT_TRUE(log.contains("ad_load_seconds must be a number from 0 to 60"));
    EXPECT_TRUE(log.contains("ad_fill_rate must be a number from 0 to 1"));
    BuildSettings::load(BuildSettings::assetDir() + "/config/settings.json");
}

TEST(DataFolderTest, FollowsXdgOrTheGivenFolderAndLogsThere) {
    test::TempDir dir;
    ::setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
    EXPECT_EQ(DataFolder::defaultPath(), dir.file("vardune"));
    ::unsetenv("XDG_DATA_HOME");

    DataFolder::set(dir.file("given") + "/");
    EXPECT_EQ(DataFolder::path(), dir.file("given"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("given")));

    Log::setFile(DataFolder::path() + "/vardune.log");
    Log::warning("a line for the file ", 42);
    Log::setFile("");
    EXPECT_NE(test::readFile(dir.file("given/vardune.log")).find("[warning] a line for the file 42"), std::string::npos);
}

} // namespace
} // namespace vd
