/*
 * Turns a Replay into bytes and back, and refuses bytes that do not hold one. encode writes the
 * magic, the version, the header, the outcome, the two delta-coded lists and a checksum; decode
 * takes the same fields in the same order, so the two must change together. The Fields
 * specialisations give the delta coder its view of a record: how to compare, write, read and check
 * it field by field.
 */
#include "replay/ReplayFile.h"

#include "platform/os/AtomicFile.h"
#include "platform/os/RegularFile.h"
#include "replay/DeltaCoder.h"

#include <array>
#include <cmath>
#include <stdexcept>

namespace vd {
namespace replay {

// The index means the same field in same, put and take: 0 the seconds, 1 the time scale, 2 the
// stunt keys, 3 the flow. Changing the order in one of them alone would read values into the wrong
// fields.
template <> struct Fields<FrameInput> {
    static constexpr int count = 4;
    static bool same(const FrameInput& a, const FrameInput& b, int i) {
        switch (i) {
        // Compared by bits, not by value: 0.0 and -0.0 are equal as floats but count as different
        // here, and a NaN equals itself, so what counts as unchanged is exact to the bit.
        case 0: return std::bit_cast<std::uint32_t>(a.seconds) == std::bit_cast<std::uint32_t>(b.seconds);
        case 1: return std::bit_cast<std::uint32_t>(a.timeScale) == std::bit_cast<std::uint32_t>(b.timeScale);
        case 2: return a.stuntKeys == b.stuntKeys;
        default: return a.flow == b.flow;
        }
    }
    static void put(ByteWriter& w, const FrameInput& r, int i) {
        if (i == 0) w.put(r.seconds);
        else if (i == 1) w.put(r.timeScale);
        else w.put(i == 2 ? r.stuntKeys : r.flow);
    }
    static void take(ByteReader& in, FrameInput& r, int i) {
        if (i == 0) r.seconds = in.take<float>("frame time");
        else if (i == 1) r.timeScale = in.take<float>("time scale");
        else (i == 2 ? r.stuntKeys : r.flow) = in.take<std::uint8_t>(i == 2 ? "stunt keys" : "ride flow");
    }
    // A frame lasts 0 to 1 s at a scale of 0 to 100. Bits beyond the six stunt keys are refused:
    // 0x3F >> 6 is 0 and passes, 0x40 >> 6 is 1 and does not.
    static bool valid(const FrameInput& r) {
        return std::isfinite(r.seconds) && r.seconds >= 0.0f && r.seconds <= 1.0f && std::isfinite(r.timeScale) && r.timeScale >= 0.0f &&
               r.timeScale <= 100.0f && r.stuntKeys >> kStuntKeyCount == 0 && (r.flow & ~kAllRideFlow) == 0;
    }
};

// Fields 0 to 3 are the float axes and 4 is the button byte.
template <> struct Fields<StepInput> {
    static constexpr int count = 5;
    // One table gives same, put, take and valid the same axis order. i must be 0 to 3: 4 would
    // read past the array, so the callers deal with the buttons first.
    static float StepInput::*axis(int i) {
        static constexpr std::array<float StepInput::*, 4> axes{&StepInput::throttle, &StepInput::steering, &StepInput::weightFore,
                                                                 &StepInput::weightSide};
        return axes[static_cast<std::size_t>(i)];
    }
    static bool same(const StepInput& a, const StepInput& b, int i) {
        if (i == 4) return a.buttons == b.buttons;
        return std::bit_cast<std::uint32_t>(a.*axis(i)) == std::bit_cast<std::uint32_t>(b.*axis(i));
    }
    static void put(ByteWriter& w, const StepInput& r, int i) {
        if (i == 4) w.put(r.buttons);
        else w.put(r.*axis(i));
    }
    static void take(ByteReader& in, StepInput& r, int i) {
        if (i == 4) r.buttons = in.take<std::uint8_t>("buttons");
        else r.*axis(i) = in.take<float>("control");
    }
    // The touch controls sum several sources unclamped: a few units either way at most.
    static bool valid(const StepInput& r) {
        // The finite test is needed beside the limit, since a NaN compares false with 16 and would
        // pass.
        for (int i = 0; i < 4; ++i)
            if (!std::isfinite(r.*axis(i)) || std::fabs(r.*axis(i)) > 16.0f) return false;
        return (r.buttons & ~kAllStepButtons) == 0;
    }
};

} // namespace replay

namespace {

constexpr std::string_view kMagic{"VDREPLAY", 8};

std::uint32_t crc32(std::string_view bytes) { // CRC-32 (IEEE), as zip and PNG use it
    // Built once, on the first call, and shared by later ones.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            // Eight shifts, one per bit of n, with the polynomial mixed in whenever a 1 drops out.
            // For n = 128 seven plain shifts leave 1, and the eighth gives t[128] = 0xEDB88320.
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    // The low byte of the running value, mixed with the next input byte, picks the entry. With no
    // input the two inversions cancel and the result is 0.
    for (const char b : bytes) c = table[(c ^ static_cast<std::uint8_t>(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Bytes above 0x7E fail whether char is signed or not: as negative values they fall below 0x20. An
// empty text passes, so decode tests for that itself.
bool printable(const std::string& text) {
    for (const char c : text)
        if (c < 0x20 || c > 0x7E) return false;
    return true;
}

} // namespace

std::uint32_t ReplayFile::checksum(std::string_view bytes) { return crc32(bytes); }

std::string ReplayFile::encode(const Replay& replay) {
    replay::ByteWriter out;
    out.putBytes(kMagic);
    out.put(kFormatVersion);
    const ReplayHeader& h = replay.header;
    out.putText(h.gameVersion);
    out.put(h.physicsDigest);
    out.put(h.levelDigest);
    out.put(h.mode);
    out.put(h.level);
    out.put(h.vehicle);
    out.put(h.upgradeLevel);
    out.put(h.seed);
    const RunOutcome& o = replay.outcome;
    out.put<std::uint8_t>(o.won ? 1 : 0);
    out.put(o.clock);
    out.put(o.checkpoints);
    out.put(o.stateDigest);
    // Coded ahead of the writing because each list's byte size goes in front of its bytes, after
    // its record count.
    const std::string frames = replay::encodeDeltas(replay.frames);
    const std::string steps = replay::encodeDeltas(replay.steps);
    out.put(static_cast<std::uint32_t>(replay.frames.size()));
    out.put(static_cast<std::uint32_t>(frames.size()));
    out.putBytes(frames);
    out.put(static_cast<std::uint32_t>(replay.steps.size()));
    out.put(static_cast<std::uint32_t>(steps.size()));
    out.putBytes(steps);
    // Covers what has been written so far, so it has to stay the last field.
    out.put(crc32(out.bytes()));
    return out.bytes();
}

std::optional<Replay> ReplayFile::decode(std::string_view bytes, std::string& why) {
    replay::ByteReader in(bytes);
    if (bytes.size() < kMagic.size() || bytes.substr(0, kMagic.size()) != kMagic) {
        why = "not a replay file (no \"VDREPLAY\" at its start)";
        return std::nullopt;
    }
    // Already compared above; this only moves the reader past it.
    in.takeBytes(kMagic.size(), "magic");
    // Judged before the checksum, so a file of another version is reported as that whatever
    // follows the number. If the number itself is cut off, the checks below give the reason.
    if (const auto version = in.take<std::uint16_t>("format version"); !in.failed() && version != kFormatVersion) {
        why = "format version " + std::to_string(version) + ", this game reads version " + std::to_string(kFormatVersion);
        return std::nullopt;
    }
    // The checksum first: a damaged file is said to be damaged, not whatever its bad byte reads as.
    if (bytes.size() >= 4) {
        // A reader of its own for the last four bytes leaves the main one standing at the header.
        replay::ByteReader tail(bytes.substr(bytes.size() - 4));
        if (tail.take<std::uint32_t>("checksum") != crc32(bytes.substr(0, bytes.size() - 4))) {
            why = "damaged or cut short (its checksum does not match)";
            return std::nullopt;
        }
    }
    Replay r;
    ReplayHeader& h = r.header;
    h.gameVersion = in.takeText("game version");
    h.physicsDigest = in.take<std::uint64_t>("physics digest");
    h.levelDigest = in.take<std::uint64_t>("level digest");
    h.mode = in.take<std::uint8_t>("mode");
    h.level = in.take<std::uint16_t>("level");
    h.vehicle = in.take<std::uint8_t>("vehicle");
    h.upgradeLevel = in.take<std::uint8_t>("upgrade level");
    h.seed = in.take<std::uint64_t>("seed");
    const auto won = in.take<std::uint8_t>("outcome");
    // Any other byte reads as not won here, and one above 1 is refused below.
    r.outcome.won = won == 1;
    r.outcome.clock = in.take<float>("clock");
    r.outcome.checkpoints = in.take<std::uint16_t>("checkpoints");
    r.outcome.stateDigest = in.take<std::uint64_t>("state digest");
    // The range checks run only while nothing has failed, so a field that could not be read is not
    // blamed for its value.
    if (!in.failed() && (h.gameVersion.empty() || !printable(h.gameVersion))) in.fail("game version", "not a version");
    // Accepts modes 0 to 3, levels 1 to 999 and vehicles 1 to 5.
    if (!in.failed() && (h.mode > 3 || h.level < 1 || h.level > 999 || h.vehicle < 1 || h.vehicle > 5 || won > 1))
        in.fail("ride", "mode " + std::to_string(h.mode) + ", level " + std::to_string(h.level) + ", vehicle " + std::to_string(h.vehicle) + " is no ride");
    if (!in.failed() && (!std::isfinite(r.outcome.clock) || r.outcome.clock < 0.0f)) in.fail("clock", "not a time");

    // Reads one list: record count, byte size, coded bytes. Both numbers are checked before they
    // are used: a count of 4,000,001 is refused before any decoding, and a size beyond the bytes
    // left before they are taken.
    const auto stream = [&](const char* what, std::size_t maxCount, auto& records) {
        const auto count = in.take<std::uint32_t>(what);
        const auto size = in.take<std::uint32_t>(what);
        if (in.failed()) return;
        if (count > maxCount) return in.fail(what, std::to_string(count) + " records, over the " + std::to_string(maxCount) + " a replay may hold");
        if (size > in.left()) return in.fail(what, "the file ends early");
        const std::string_view coded = in.takeBytes(size, what);
        std::string error;
        if (!replay::decodeDeltas(coded, count, records, error)) in.failAs(std::string(what) + ": " + error + " of their data");
    };
    stream("frames", kMaxFrames, r.frames);
    stream("steps", kMaxSteps, r.steps);
    // The value was verified at the top; taking it lets the next check demand that nothing
    // follows.
    in.take<std::uint32_t>("checksum");
    if (!in.failed() && in.left()) in.fail("end", std::to_string(in.left()) + " bytes after the checksum");
    // Every failure noted in the reader ends here, and the partly filled replay is dropped with
    // it.
    if (in.failed()) {
        why = in.error();
        return std::nullopt;
    }
    return r;
}

std::optional<Replay> ReplayFile::read(const std::string& path, std::string& why) {
    // A runtime_error thrown while reading or decoding becomes the reason, so the caller has one
    // way to learn of a refusal.
    try {
        const std::optional<std::string> bytes = readRegularFile(path, kMaxBytes);
        if (!bytes) {
            why = "no such file";
            return std::nullopt;
        }
        return decode(*bytes, why);
    } catch (const std::runtime_error& e) {
        why = e.what();
        return std::nullopt;
    }
}

bool ReplayFile::write(const std::string& path, const Replay& replay, std::string& why) {
    return AtomicFile::replace(path, encode(replay), why);
}

} // namespace vd
