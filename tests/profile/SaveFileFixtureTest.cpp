// The codec against the reference formatter: every reference file decodes to what the reference
// reader found in it, and a file read and written back unchanged is the same to the byte.
#include "SaveFileFixtures.h"

#include "profile/ProfileCodec.h"
#include "profile/SaveFileTools.h"

#include <gtest/gtest.h>

namespace vd::test {
namespace {

// Files the reference formatter wrote from the game's own record shapes.
const char* const kCanonical[] = {
    "fresh_profile",      "damaged_reset_profile", "played_profile",     "exact_capacity_profile",
    "empty_lists_profile", "no_stars_profile",     "long_stars_profile", "large_profile",
    "promotions",         "promotions_followed",
};

TEST(SaveFileFixtureTest, ReferenceFilesCopyToTheByteAndDumpAsTheReferenceReadsThem) {
    for (const char* name : kCanonical) {
        SCOPED_TRACE(name);
        const std::string bytes = fixtureBytes(std::string(name) + ".Gd");
        EXPECT_EQ(rewriteSaveFile(bytes), bytes);
        EXPECT_TRUE(sameDump(saveFileToJson(bytes), fixtureJson(name)));
    }
}

// Written by other versions of the record: unknown members and classes are skipped, missing ones
// read as zero, and the rewritten file holds what the reference reader made of the original.
TEST(SaveFileFixtureTest, OlderAndNewerProfilesReadByMemberName) {
    for (const char* name : {"old_profile", "extra_members_profile"}) {
        SCOPED_TRACE(name);
        const std::string rewritten = rewriteSaveFile(fixtureBytes(std::string(name) + ".Gd"));
        EXPECT_TRUE(sameDump(saveFileToJson(rewritten), fixtureJson(name)));
    }
    const PlayerDataSerializeable old = decodeProfile(fixtureBytes("old_profile.Gd"));
    EXPECT_EQ(old.PlayerGold, 5000);
    EXPECT_EQ(old.LastUnlockedLevelCampaign, 0); // not in the file: zero, not the constructor's 1
    EXPECT_EQ(old.BestTime, 0.0f);
    EXPECT_EQ(old.StarsList->size(), 15u);
}

TEST(SaveFileFixtureTest, DumpReadsBackAsTheSameFile) {
    for (const char* name : kCanonical) {
        SCOPED_TRACE(name);
        const std::string bytes = fixtureBytes(std::string(name) + ".Gd");
        if (std::string_view(name) == "no_stars_profile") {
            // A repair tool writes nothing the game would set aside as damaged.
            try {
                saveFileFromJson(saveFileToJson(bytes));
                ADD_FAILURE() << "written";
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "the game would not read it: the profile has no StarsList");
            }
            continue;
        }
        const std::string fromJson = saveFileFromJson(saveFileToJson(bytes));
        if (std::string_view(name) == "promotions_followed") {
            // One link object shared by two promotions becomes two equal strings in JSON.
            EXPECT_TRUE(sameDump(saveFileToJson(fromJson), fixtureJson(name)));
        } else {
            EXPECT_EQ(fromJson, bytes);
        }
    }
}

TEST(SaveFileFixtureTest, OddFloatsKeepTheirBits) {
    const PlayerDataSerializeable played = decodeProfile(fixtureBytes("played_profile.Gd"));
    const PlayerCar& third = played.CarsList->at(2);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(third.Speed), 0xFFC00000u); // the reference's NaN
    EXPECT_EQ(std::bit_cast<std::uint32_t>(third.Acceleration), 0x80000000u); // -0
    EXPECT_EQ(std::bit_cast<std::uint32_t>(third.N2O), 1u); // smallest denormal
    const auto json = profileToJson(played);
    EXPECT_EQ(json["CarsList"][2]["Speed"], "0xFFC00000");
    EXPECT_EQ(json["CarsList"][2]["Control"], "0x7F800000");
    EXPECT_EQ(json["SensivityValue"].dump(), "0.3");
}

} // namespace
} // namespace vd::test
