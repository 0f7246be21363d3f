// The replay file: what goes in comes out bit for bit, a minute of the busiest riding stays small,
// and every kind of bad file is refused with its reason instead of being half read.
#include "replay/ReplayFile.h"

#include <cmath>
#include <gtest/gtest.h>

namespace vd {
namespace {

// A run with a bit of everything: held controls, a reset, stunt keys, a pause and START.
Replay sampleRun() {
    Replay r;
    r.header = {"0.1.0", 0x1122334455667788ull, 0x99AABBCCDDEEFF00ull, 1, 7, 3, 2, 42};
    r.outcome = {true, 41.25f, 6, 0xFEEDFACECAFEBEEFull};
    for (int i = 0; i < 300; ++i)
        r.frames.push_back({1.0f / 60.0f, i >= 100 && i < 130 ? 0.0f : 1.0f, static_cast<std::uint8_t>(i == 200 ? 1 : 0),
                            static_cast<std::uint8_t>(i >= 10 ? kStarted : 0)});
    for (int i = 0; i < 250; ++i)
        r.steps.push_back({i < 50 ? 0.0f : 0.88f, std::sin(static_cast<float>(i) * 0.1f), 0.0f, i > 120 ? -0.25f : 0.0f,
                           static_cast<std::uint8_t>(i == 140 ? kRestart | kFullRestart : i > 200 ? kRearBrake : 0)});
    return r;
}

void expectSame(const Replay& a, const Replay& b) {
    EXPECT_EQ(a.header, b.header);
    EXPECT_EQ(a.outcome, b.outcome);
    EXPECT_EQ(a.frames, b.frames);
    EXPECT_EQ(a.steps, b.steps);
}

// The bytes with their checksum made good again, so that the fault behind it is what is read.
std::string resigned(std::string bytes) {
    bytes.resize(bytes.size() - 4);
    const std::uint32_t crc = ReplayFile::checksum(bytes);
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((crc >> (8 * i)) & 0xFF));
    return bytes;
}

// Where the header ends and the frames' count begins: magic 8, version 2, version text 1 + 5,
// two digests 16, mode 1, level 2, vehicle 1, upgrades 1, seed 8, outcome 1 + 4 + 2 + 8.
constexpr std::size_t kFramesAt = 8 + 2 + 6 + 16 + 1 + 2 + 1 + 1 + 8 + 15;

TEST(ReplayFileTest, ARunComesBackBitForBit) {
    const Replay run = sampleRun();
    std::string why;
    const std::optional<Replay> back = ReplayFile::decode(ReplayFile::encode(run), why);
    ASSERT_TRUE(back) << why;
    expectSame(*back, run);
}

TEST(ReplayFileTest, AMinuteOfSteeringEveryStepInAWindowOfChangingFrameTimesStaysUnder50KB) {
    Replay r = sampleRun();
    r.frames.clear();
    r.steps.clear();
    for (int i = 0; i < 60 * 60; ++i) r.frames.push_back({0.016f + 0.0001f * static_cast<float>(i % 7), 1.0f, 0, kStarted});
    for (int i = 0; i < 60 * 50; ++i) r.steps.push_back({0.88f, std::sin(static_cast<float>(i) * 0.03f), 0.0f, 0.0f, 0});
    const std::string bytes = ReplayFile::encode(r);
    EXPECT_LT(bytes.size(), 50u * 1024u);
    std::string why;
    const auto back = ReplayFile::decode(bytes, why);
    ASSERT_TRUE(back) << why;
    expectSame(*back, r);
}

TEST(ReplayFileTest, RefusesBadFilesWithTheirReason) {
    const std::string good = ReplayFile::encode(sampleRun());
    const auto with = [&](std::size_t at, std::string_view bytes) { return resigned(good.substr(0, at) + std::string(bytes) + good.substr(at + bytes.size())); };
    const auto frameCount = [&](std::uint32_t n) { return with(kFramesAt, std::string{static_cast<char>(n), static_cast<char>(n >> 8), 0, 0}); };
    // The frames' data starts after their count and size: "a change of every field", then 4 + 4 + 1 + 1 bytes.
    const std::size_t frameData = kFramesAt + 8;
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", "", "not a replay file"},
        {"a PNG", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR", "not a replay file"},
        {"a later format", with(8, std::string("\x02\x00", 2)), "format version 2, this game reads version 1"},
        {"cut short", good.substr(0, good.size() / 2), "checksum does not match"},
        {"one byte flipped", [&] { std::string b = good; b[kFramesAt + 20] ^= 0x10; return b; }(), "checksum does not match"},
        {"cut short, checksum made good", resigned(good.substr(0, kFramesAt + 4) + "1234"), "the file ends early"},
        {"bytes after the checksum", good + "x", "checksum does not match"},
        {"fewer frames than declared", frameCount(301), "300 records where the file declares 301"},
        {"more frames than declared", frameCount(299), "more records than the file declares"},
        {"a field that is not there", with(frameData, "\x10"), "a change to a field that is not there"},
        {"a frame time that is not a number", with(frameData + 1, std::string("\x00\x00\xC0\x7F", 4)), "a record out of range"},
        {"a ride that is none", with(8 + 2 + 6 + 16 + 1, std::string("\x00\x00", 2)), "is no ride"},
        {"a run of no records", [&] {
             Replay r = sampleRun();
             r.frames.assign(3, FrameInput{});
             std::string b = ReplayFile::encode(r);
             const std::size_t run = kFramesAt + 8; // the frames are one run of default frames: 0, count 3
             b[run + 1] = 0;
             return resigned(b);
         }(), "a run of no records"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        EXPECT_FALSE(ReplayFile::decode(c.bytes, why));
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    }
}

} // namespace
} // namespace vd
