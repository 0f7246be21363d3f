/*
 * Translates a measured stretch into a name and a number of points. Both name() and points() count
 * turns through flips(), rolls() and halfTurns() and time through tenths(), so what the player
 * reads matches what is scored. A change to the counting belongs in those helpers, not in one of
 * the two callers. Nothing here keeps state.
 */
#include "stunts/TrickTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vd {
namespace {

int wholeTurns(float degrees, float turn) {
    // The tolerance is added once to the whole angle, not per turn: for flips 330 degrees gives 1,
    // 689 still 1 and 690 gives 2. For half turns 150 gives 1 and 330 gives 2.
    return static_cast<int>(std::floor((std::abs(degrees) + TrickTable::kTurnTolerance) / turn));
}

int tenths(float s) { return TrickTable::tenths(s); }

std::string seconds(float s) {
    char text[24];
    std::snprintf(text, sizeof text, "%d.%d s", tenths(s) / 10, tenths(s) % 10);
    return text;
}

std::string times(int count, const char* what) {
    // Indexed by count, so a single trick gets no prefix; from 5 on the number is written out, as
    // in "5x Back Flip". The count must not be negative.
    static const char* const kPrefixes[] = {"", "", "Double ", "Triple ", "Quadruple "};
    const std::string prefix = count < 5 ? kPrefixes[count] : std::to_string(count) + "x ";
    return prefix + what;
}

} // namespace

// The small addition makes up for float error, so 1.4 s does not drop to 13 tenths; 0.99 s still
// gives 9.
int TrickTable::tenths(float seconds) { return static_cast<int>(std::floor(seconds * 10.0f + 1e-3f)); }

int TrickTable::flips(const TrickMeasure& m) {
    const int n = wholeTurns(m.pitch, 360.0f);
    // wholeTurns() drops the sign, so the direction is put back here.
    return m.pitch < 0.0f ? -n : n;
}

int TrickTable::halfTurns(const TrickMeasure& m) { return wholeTurns(m.yaw, 180.0f); }

int TrickTable::rolls(const TrickMeasure& m) { return wholeTurns(m.roll, 360.0f); }

std::string TrickTable::name(const TrickMeasure& m) {
    using Kind = TrickMeasure::Kind;
    switch (m.kind) {
    case Kind::Wheelie: return "Wheelie " + seconds(m.seconds);
    case Kind::Manual: return "Manual " + seconds(m.seconds);
    case Kind::NoseManual: return "Nose Manual " + seconds(m.seconds);
    case Kind::Air: break;
    }
    std::string out;
    const auto add = [&](const std::string& part) { out += (out.empty() ? "" : " + ") + part; };
    // Parts are joined in the order flip, roll, spin: a pitch of 350 and a yaw of 190 degrees give
    // "Back Flip + 180".
    if (const int f = flips(m)) add(times(std::abs(f), f > 0 ? "Back Flip" : "Front Flip"));
    if (const int r = rolls(m)) add(times(r, "Barrel Roll"));
    if (const int h = halfTurns(m)) add(std::to_string(h * 180));
    if (!out.empty()) return out;
    return tenths(m.seconds) >= tenths(kBigAirSeconds) ? "Big Air " + seconds(m.seconds) : "Hop";
}

int TrickTable::points(const TrickMeasure& m, bool clean) {
    using Kind = TrickMeasure::Kind;
    float base = 0.0f;
    float scale = 1.0f;
    switch (m.kind) {
    case Kind::Wheelie: base = kWheeliePerSecond * tenths(m.seconds) / 10; break;
    case Kind::Manual: base = kManualPerSecond * tenths(m.seconds) / 10; break;
    case Kind::NoseManual: base = kNoseManualPerSecond * tenths(m.seconds) / 10; break;
    case Kind::Air: {
        const int f = flips(m);
        // Turns in one air add up: a back flip with a 180 is 1000 + 400 = 1400. With no flip the
        // first term is 0.
        base = static_cast<float>(f > 0 ? f * kBackFlip : -f * kFrontFlip) + rolls(m) * kBarrelRoll + halfTurns(m) * kHalfTurn;
        if (base == 0.0f) base = tenths(m.seconds) >= tenths(kBigAirSeconds) ? kBigAirPerSecond * tenths(m.seconds) / 10 : kHop;
        // A rise of 2.5 m gives 1.5, so those 1400 become 2100; from 5 m up the factor stays at 2.
        scale = 1.0f + std::clamp(m.height / kHeightForDouble, 0.0f, 1.0f);
        break;
    }
    }
    if (!clean) scale *= 0.5f;
    // Halves round up: a manual of 2.1 s has a base of 315, and 31.5 becomes 32, so 320 points.
    return static_cast<int>(std::lround(base * scale / 10.0f)) * 10;
}

} // namespace vd
