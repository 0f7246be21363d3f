// Level files that would hang the game, eat its memory or mean two things are refused with one
// "FILE: FIELD: why" line, and that line stays short and free of control characters.
#include "scenes/LevelFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace vd {
namespace {

// The smallest level that reads; each case adds to it or changes one thing.
const std::string kLevel = R"({"name": "L", "mission": {"time": 30}, "start": {"position": [0, 0, 0]},
  "track": [{"kind": "ground", "position": [0, 0, 0], "size": [10, 1, 10]}],
  "checkpoints": [{"position": [0, 0, 5]}]})";

std::string with(const std::string& extra) { return kLevel.substr(0, kLevel.size() - 1) + ", " + extra + "}"; }

// `count` copies of `entry`, as a JSON list.
std::string listOf(std::size_t count, const std::string& entry) {
    std::string out = "[";
    for (std::size_t i = 0; i < count; ++i) out += (i ? ", " : "") + entry;
    return out + "]";
}

TEST(LevelFileLimitsTest, LongListsFarPointsAndAmbiguousJsonAreRefusedInOneLine) {
    std::string error;
    ASSERT_TRUE(parseLevel(kLevel, "l.json", error)) << error;
    ASSERT_TRUE(parseLevel("\xEF\xBB\xBF" + kLevel, "l.json", error)) << "a byte-order mark first is allowed: " << error;

    const struct {
        std::string text, message;
    } cases[] = {
        {with(R"("coins": )" + listOf(kMaxCoins + 1, "[0, 0, 1]")), "l.json: coins: at most 300 entries, not 301"},
        {with(R"("props": )" + listOf(kMaxProps + 1, R"({"kind": "cone", "position": [1, 0, 1]})")), "l.json: props: at most 300 entries, not 301"},
        {with(R"("animated": )" + listOf(kMaxAnimated + 1, R"({"kind": "bird", "position": [1, 9, 1]})")),
         "l.json: animated: at most 50 entries, not 51"},
        {with(R"("routes": [{"name": "r", "waypoints": )" + listOf(kMaxWaypoints + 1, "[0, 0, 1]") + "}]"),
         "l.json: routes[0].waypoints: at most 200 entries, not 201"},
        {with(R"("aiRiders": )" + listOf(3, R"({"start": {"position": [1, 0, 0]}, "route": "r"})")), "l.json: aiRiders: at most 2 entries, not 3"},
        // The level fits in a square 1500 m across.
        {with(R"("coins": [[0, 0, 1], [0, 0, -750.5]])"), "l.json: coins[1][2]: more than 750 m from the origin"},
        {with(R"("fallZones": [{"position": [0, -5, 0], "size": [1501, 1, 2]}])"), "l.json: fallZones[0].size[0]: longer than 1500 m"},
        {R"({"name": "L", "mission": {"time": 30}, "start": {"position": [0, 0, 0]}, "checkpoints": [{"position": [0, 0, 5]}],
            "track": [{"kind": "ground", "position": [0, 0, 0], "size": [10, 1, 10]}, {"kind": "ground", "position": [700, 0, 0], "size": [10, 1, 200], "yaw": 90}]})",
         "l.json: track[1]: reaches 800 m from the origin, more than 750 m"},
        // Duplicate keys, which the parser would settle by keeping the last.
        {with(R"("name": "Other")"), "l.json: name: the key appears twice in one object"},
        {R"({"name": "L", "mission": {"time": 30}, "start": {"position": [0, 0, 0]}, "checkpoints": [{"position": [0, 0, 5]}],
            "track": [{"kind": "ground", "position": [0, 0, 0], "size": [10, 1, 10]}, {"kind": "ramp", "kind": "wall"}]})",
         "l.json: track[1].kind: the key appears twice in one object"},
        // The parser would stop at a NUL and ignore whatever follows it.
        {kLevel + std::string(1, '\0'), "l.json: (top): a NUL byte at byte 193: a level file is text"},
        {kLevel + std::string("\0{\"name\": 5}", 12), "l.json: (top): a NUL byte at byte 193: a level file is text"},
        {with(R"("cameras": [{"name": "side", "position": [1, 1, 1], "lookAt": [0, 0, 0]}, {"name": "top", "position": [1, 1, 1], "lookAt": [0, 0, 0]},
                             {"name": "side", "position": [1, 1, 1], "lookAt": [0, 0, 0]}])"),
         "l.json: cameras[2].name: the name \"side\" is used twice"},
        // A quoted text keeps to 80 characters, its control characters escaped.
        {with(R"("props": [{"kind": ")" + std::string(100, 'x') + R"(", "position": [1, 0, 1]}])"),
         "l.json: props[0].kind: no prop of the kind \"" + std::string(80, 'x') + "...\""},
        {with(R"("props": [{"kind": "a\u0000b\nc\u001b[2J", "position": [1, 0, 1]}])"),
         R"(l.json: props[0].kind: no prop of the kind "a\u0000b\nc\u001b[2J")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        error.clear();
        EXPECT_FALSE(parseLevel(c.text, "l.json", error));
        EXPECT_EQ(error, c.message);
    }
}

// A string of ten million escaped NULs in a file small enough to read gives a short, clean line.
TEST(LevelFileLimitsTest, AHugeTextOfNulsIsQuotedShortAndEscaped) {
    std::string nuls;
    for (int i = 0; i < 20000; ++i) nuls += "\\u0000";
    std::string error;
    EXPECT_FALSE(parseLevel(with(R"("track": [{"kind": ")" + nuls + R"(", "position": [0, 0, 0], "size": [1, 1, 1]}])"), "l.json", error));
    EXPECT_LT(error.size(), 600u);
    EXPECT_EQ(error.find('\0'), std::string::npos);
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

// Files that are not level files: too big, a device that reads without end, a pipe that would
// block the ride's start for ever, a folder.
TEST(LevelFileLimitsTest, OnlyARegularFileOfAtMostTheLimitIsRead) {
    test::TempDir dir;
    const std::string fifo = dir.file("story-01.json");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directory(dir.file("story-02.json"));
    const std::string padded = kLevel + std::string(kMaxLevelFileBytes + 1 - kLevel.size(), ' ');
    const struct {
        std::string path, message;
    } cases[] = {
        {dir.write("story-03.json", padded), "story-03.json: (top): cannot be read: the file is 262145 bytes, more than the 262144 it may have"},
        {"/dev/zero", "zero: (top): cannot be read: it is a device, not a regular file"},
        {fifo, "story-01.json: (top): cannot be read: it is a pipe (FIFO), not a regular file"},
        {dir.file("story-02.json"), "story-02.json: (top): cannot be read: it is a folder, not a regular file"},
        {dir.file("story-04.json"), "story-04.json: (top): cannot be read: no such file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::string error;
        EXPECT_FALSE(loadLevelFile(c.path, error));
        EXPECT_EQ(error, c.message);
    }
    std::string error;
    EXPECT_TRUE(loadLevelFile(dir.write("story-05.json", padded.substr(0, kMaxLevelFileBytes)), error)) << "at the limit it reads: " << error;
}

} // namespace
} // namespace vd
