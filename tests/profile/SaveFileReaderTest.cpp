// The reader on what the game never writes: other valid arrangements of the format, and hostile
// or damaged bytes, which must be refused with a message and an offset, never a crash.
#include "SaveFileFixtures.h"
#include "StreamBytes.h"
#include "support/TempDir.h"

#include "profile/ProfileCodec.h"
#include "profile/SaveFileTools.h"
#include "profile/nrbf/FormatError.h"
#include "profile/nrbf/NrbfDocument.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <random>

namespace vd::test {
namespace {

const std::string kIntList = "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
                             "PublicKeyToken=b77a5c561934e089]]";
const std::string kCarList = "System.Collections.Generic.List`1[[PlayerCar, Assembly-CSharp, Version=0.0.0.0, Culture=neutral, "
                             "PublicKeyToken=null]]";

// Classes without member types, a list written inside its owner, references to records that come
// later, members in another order, an unknown class that refers to itself, null runs.
std::string unusualProfile() {
    StreamBytes s;
    s.begin();
    s.u8(3).i32(1).text("PlayerDataSerializeable").i32(7); // ClassWithMembers: no member types
    for (const char* member : {"StarsList", "PlayerGold", "Unknown", "CarsList", "envioronmentList", "SensivityValue", "isSoundOn"})
        s.text(member);
    s.i32(2);
    // StarsList in place, as a system class without types, its backing array further down.
    s.u8(2).i32(10).text(kIntList).i32(3).text("_size").text("_items").text("_version");
    s.int32Value(3).reference(20).int32Value(7);
    s.int32Value(777);                 // PlayerGold
    s.reference(30);                   // Unknown: a class the game does not know
    s.reference(11);                   // CarsList, further down
    s.u8(10);                          // envioronmentList: null
    s.u8(8).u8(11).f32(0.5f);          // SensivityValue
    s.u8(8).u8(1).u8(1);               // isSoundOn
    s.u8(15).i32(20).i32(4).u8(8).i32(1).i32(2).i32(3).i32(0); // the stars' backing array
    s.u8(5).i32(30).text("Mystery").i32(1).text("self").u8(2).i32(2).reference(30);
    s.u8(4).i32(11).text(kCarList).i32(3).text("_items").text("_size").text("_version");
    s.u8(4).u8(0).u8(0).text("PlayerCar[]").i32(2).u8(8).u8(8);
    s.reference(12).i32(2).i32(9);
    s.u8(16).i32(12).i32(5); // ArraySingleObject of 5: a record in place, a reference, three nulls
    s.u8(5).i32(13).text("PlayerCar").i32(2).text("isLocked").text("ID").u8(0).u8(0).u8(1).u8(8).i32(2);
    s.u8(0).i32(1);
    s.reference(14).u8(13).u8(3);
    s.u8(1).i32(14).i32(13).u8(1).i32(2); // ClassWithId: the second vehicle
    return s.end().str();
}

TEST(SaveFileReaderTest, AcceptsAnyValidArrangement) {
    const PlayerDataSerializeable p = decodeProfile(unusualProfile());
    EXPECT_EQ(p.PlayerGold, 777);
    EXPECT_EQ(p.PlayerCash, 0); // missing members read as zero, whatever the constructor says
    EXPECT_EQ(p.Rank, 0);
    EXPECT_EQ(p.SensivityValue, 0.5f);
    EXPECT_TRUE(p.isSoundOn);
    EXPECT_EQ(*p.StarsList, ProfileList<std::int32_t>({1, 2, 3}, 4, 7));
    ASSERT_TRUE(p.CarsList);
    ASSERT_EQ(p.CarsList->size(), 2u);
    EXPECT_EQ(p.CarsList->capacity(), 5);
    EXPECT_EQ(p.CarsList->version(), 9);
    EXPECT_EQ((*p.CarsList)[0].ID, 1);
    EXPECT_FALSE((*p.CarsList)[0].isLocked);
    EXPECT_EQ((*p.CarsList)[1].ID, 2);
    EXPECT_TRUE((*p.CarsList)[1].isLocked);
    EXPECT_FALSE(p.envioronmentList);

    // The dump shows everything, the unknown class too; the loop through "self" stops at a reference.
    const auto json = saveFileToJson(unusualProfile());
    EXPECT_EQ(json["Unknown"]["$class"], "Mystery");
    EXPECT_EQ(json["Unknown"]["self"], nlohmann::ordered_json({{"$ref", 30}}));
    EXPECT_EQ(json["StarsList"], nlohmann::ordered_json({1, 2, 3}));
}

struct Fault {
    const char* what;
    std::string bytes;
    const char* message; // part of the error
};

std::vector<Fault> faults() {
    const auto begin = [](std::int32_t rootId = 1) { return StreamBytes().begin(rootId); };
    std::vector<Fault> f;
    f.push_back({"empty", "", "does not begin with a header"});
    f.push_back({"no end record", begin().str(), "ends before its end record"});
    f.push_back({"version", StreamBytes().u8(0).i32(1).i32(-1).i32(2).i32(0).end().str(), "format version 2.0"});
    f.push_back({"unknown record", begin().u8(0x42).str(), "cannot stand between objects"});
    f.push_back({"negative count", begin().u8(5).i32(1).text("X").i32(-1).str(), "member count is negative"});
    f.push_back({"count past the end", begin().u8(5).i32(1).text("X").i32(1 << 30).str(), "more than the bytes left"});
    f.push_back({"string past the end", begin().u8(6).i32(1).u8(0xF0).u8(0xFF).u8(0xFF).u8(0x7F).str(), "runs past the end"});
    f.push_back({"string length", begin().u8(6).i32(1).u8(0xFF).u8(0xFF).u8(0xFF).u8(0xFF).u8(0x7F).str(), "malformed"});
    f.push_back({"id twice", begin().u8(6).i32(5).text("a").u8(6).i32(5).text("b").end().str(), "used twice"});
    f.push_back({"large id twice", begin().u8(6).i32(70000).text("a").u8(6).i32(70000).text("b").end().str(), "used twice"});
    f.push_back({"negative id twice", begin().u8(6).i32(-3).text("a").u8(6).i32(-3).text("b").end().str(), "used twice"});
    f.push_back({"dangling reference",
                 begin().u8(5).i32(1).text("X").i32(1).text("m").u8(2).i32(2).reference(99).end().str(), "does not hold"});
    f.push_back({"no root", begin(7).u8(6).i32(1).text("a").end().str(), "root object 7 is missing"});
    f.push_back({"nulls outside an array", begin().u8(5).i32(1).text("X").i32(1).text("m").u8(2).i32(2).u8(13).u8(2).end().str(),
                 "outside an array"});
    f.push_back({"nulls past the end", begin().u8(16).i32(1).i32(2).u8(13).u8(5).end().str(), "passes the end"});
    f.push_back({"empty null run", begin().u8(16).i32(1).i32(2).u8(14).i32(0).end().str(), "is empty"});
    StreamBytes deep = begin();
    for (int i = 0; i < 70; ++i) deep.u8(16).i32(i + 1).i32(1);
    f.push_back({"nesting", deep.str(), "nested too deeply"});
    f.push_back({"array too long", begin().u8(15).i32(1).i32(1 << 21).u8(8).str(), "too long"});
    f.push_back({"array past the end", begin().u8(15).i32(1).i32(1000).u8(8).i32(0).str(), "ends in the middle"});
    f.push_back({"unknown metadata", begin().u8(1).i32(1).i32(42).str(), "not a class record read before"});
    f.push_back({"unknown library", begin().u8(5).i32(1).text("X").i32(0).i32(9).str(), "library 9 has not been declared"});
    f.push_back({"not a value type", begin().u8(5).i32(1).text("X").i32(1).text("m").u8(0).u8(18).str(), "not a value type"});
    f.push_back({"bad member type", begin().u8(5).i32(1).text("X").i32(1).text("m").u8(9).str(), "member type 9 is unknown"});
    f.push_back({"method call", begin().u8(21).str(), "cannot stand between objects"});
    return f;
}

TEST(SaveFileReaderTest, RefusesFaultyStreamsWithAnOffset) {
    for (const Fault& fault : faults()) {
        SCOPED_TRACE(fault.what);
        try {
            nrbf::Document::parse(fault.bytes);
            ADD_FAILURE() << "accepted";
        } catch (const nrbf::FormatError& error) {
            EXPECT_NE(std::string(error.what()).find(fault.message), std::string::npos) << error.what();
            EXPECT_LE(error.offset(), fault.bytes.size());
        }
    }
}

// Valid streams whose members do not fit the profile record.
TEST(SaveFileReaderTest, RefusesProfilesOfTheWrongShape) {
    const auto root = [](const char* className) {
        StreamBytes s;
        s.begin().u8(5).i32(1).text(className);
        return s;
    };
    const struct {
        const char* what;
        std::string bytes;
        const char* message;
    } cases[] = {
        {"another root class", fixtureBytes("promotions.Gd"), "expected a PlayerDataSerializeable"},
        {"gold as Int64", root("PlayerDataSerializeable").i32(1).text("PlayerGold").u8(0).u8(9).i32(2).i32(5).i32(0).end().str(),
         "holds a Int64, not a Int32"},
        {"stars as a string",
         root("PlayerDataSerializeable").i32(1).text("StarsList").u8(1).i32(2).u8(6).i32(3).text("x").end().str(), "not a list"},
        {"list longer than its array",
         root("PlayerDataSerializeable").i32(1).text("StarsList").u8(2).i32(2)
             .u8(2).i32(3).text(kIntList).i32(2).text("_items").text("_size").reference(4).int32Value(9)
             .u8(15).i32(4).i32(1).u8(8).i32(0).end().str(),
         "claims 9 entries in an array of 1"},
        {"list one entry longer than its array",
         root("PlayerDataSerializeable").i32(1).text("StarsList").u8(2).i32(2)
             .u8(2).i32(3).text(kIntList).i32(2).text("_items").text("_size").reference(4).int32Value(2)
             .u8(15).i32(4).i32(1).u8(8).i32(0).end().str(),
         "claims 2 entries in an array of 1"},
        {"null vehicle",
         root("PlayerDataSerializeable").i32(1).text("CarsList").u8(2).i32(2)
             .u8(2).i32(3).text(kCarList).i32(2).text("_items").text("_size").reference(4).int32Value(1)
             .u8(16).i32(4).i32(1).u8(10).end().str(),
         "entry 0 of list CarsList is null"},
        {"stars in an object array",
         root("PlayerDataSerializeable").i32(1).text("StarsList").u8(2).i32(2)
             .u8(2).i32(3).text(kIntList).i32(2).text("_items").text("_size").reference(4).int32Value(1)
             .u8(16).i32(4).i32(1).int32Value(3).end().str(),
         "not backed by an Int32 array"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            decodeProfile(c.bytes);
            ADD_FAILURE() << "accepted";
        } catch (const nrbf::FormatError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

// Refused with a FormatError, by the reader and the dump alike.
void expectRefused(std::string_view bytes) {
    EXPECT_THROW(rewriteSaveFile(bytes), nrbf::FormatError);
    EXPECT_THROW((void)saveFileToJson(bytes), nrbf::FormatError);
}

// A damaged file that still decodes (a flipped bit in a value) must read as a record that writes
// back unchanged; anything else must be refused with a FormatError, never another fault.
void expectRefusedOrStable(std::string_view bytes) {
    std::string rewritten;
    try {
        rewritten = rewriteSaveFile(bytes);
    } catch (const nrbf::FormatError&) {
        return; // any other exception fails the test
    }
    EXPECT_EQ(rewriteSaveFile(rewritten), rewritten);
    EXPECT_NO_THROW((void)saveFileToJson(bytes)) << "a stream the reader takes dumps too";
}

TEST(SaveFileReaderTest, EveryTruncationIsRefused) {
    for (const char* name : {"played_profile.Gd", "promotions_followed.Gd"}) {
        const std::string bytes = fixtureBytes(name);
        for (std::size_t length = 0; length < bytes.size(); ++length)
            EXPECT_THROW(nrbf::Document::parse(std::string_view(bytes).substr(0, length)), nrbf::FormatError) << name << " cut at " << length;
    }
}

TEST(SaveFileReaderTest, DamagedAndRandomBytesNeverCrash) {
    std::mt19937 random(1234);
    const std::string played = fixtureBytes("played_profile.Gd");
    for (int round = 0; round < 3000; ++round) {
        std::string bytes = played;
        for (int flips = 1 + static_cast<int>(random() % 4); flips > 0; --flips)
            bytes[random() % bytes.size()] ^= static_cast<char>(1 << (random() % 8));
        expectRefusedOrStable(bytes);
        std::string noise(random() % 64, '\0');
        for (char& c : noise) c = static_cast<char>(random());
        expectRefused(noise);
    }
}

// Inputs that once made the reader fail, found by the fuzz target.
TEST(SaveFileReaderTest, FuzzRegressions) {
    for (const auto& entry : std::filesystem::directory_iterator(fixturePath("regressions"))) {
        SCOPED_TRACE(entry.path().filename().string());
        expectRefusedOrStable(readFile(entry.path().string()));
    }
    EXPECT_THROW(rewriteSaveFile(readFile(fixturePath("regressions/class_with_id_naming_itself.Gd"))), nrbf::FormatError);
    // Read and written back: the list stays empty, and the copy is the same again.
    const std::string emptyList = rewriteSaveFile(readFile(fixturePath("regressions/empty_int_list_written_back.Gd")));
    EXPECT_EQ(rewriteSaveFile(emptyList), emptyList);
}

} // namespace
} // namespace vd::test
