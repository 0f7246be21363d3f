#pragma once
// Names a trick from what the bicycle measured and scores it from the table of points. Angles
// count with a tolerance: a flip or a roll from 330 degrees, a half turn from 150.
#include "stunts/Trick.h"

#include <string>

namespace vd {

struct TrickTable {
    static constexpr float kTurnTolerance = 30.0f;  // degrees short of a full or half turn that still count
    static constexpr float kBigAirSeconds = 1.0f;   // s of air without a turn that make a "Big Air"
    static constexpr float kOneWheelSeconds = 1.0f; // s on one wheel that make a wheelie or a manual

    // Points (see assets/levels/README.md, "Stunt scores").
    static constexpr int kHop = 100;               // air under a second, nothing turned
    static constexpr int kBigAirPerSecond = 200;
    static constexpr int kHalfTurn = 400;          // each 180 about the vertical
    static constexpr int kBackFlip = 1000;         // each
    static constexpr int kFrontFlip = 1500;        // each
    static constexpr int kBarrelRoll = 1000;       // each
    static constexpr int kWheeliePerSecond = 100;  // pedalled on the rear wheel
    static constexpr int kManualPerSecond = 150;   // coasting on the rear wheel
    static constexpr int kNoseManualPerSecond = 250;
    static constexpr float kHeightForDouble = 5.0f; // m above the take-off that double an air's points

    static int flips(const TrickMeasure& m);      // whole flips, + back, - front
    static int halfTurns(const TrickMeasure& m);  // 180s about the vertical
    static int rolls(const TrickMeasure& m);      // whole barrel rolls

    // Whole tenths of a second, as they are reached: a manual held 0.99 s is not "1.0 s", and each
    // timed trick's points are those of the time shown.
    static int tenths(float seconds);

    static std::string name(const TrickMeasure& m);
    // The trick's points: its base from the table, scaled by the height of its air, halved by a
    // sketchy landing, to the nearest 10.
    static int points(const TrickMeasure& m, bool clean);
};

} // namespace vd
