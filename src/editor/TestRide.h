#pragma once
// A test ride of a level as it stands: the gameplay scene built with it alone, the autopilot on
// the player's bicycle, headless, with a throw-away profile (a test ride pays no gold and touches
// no progress), until the race is settled or the time is up.
#include "scenes/LevelFile.h"

#include <optional>
#include <string>

namespace vd {

struct TestRideResult {
    bool ran = false;      // false: the game could not run (`why` says why)
    bool finished = false; // the autopilot won the race
    double clock = 0.0;    // s on the race clock at the end
    int gatesPassed = 0;
    int gates = 0;
    std::optional<glm::vec3> stuckBefore; // the gate not reached, when it did not finish
    std::string why;
};

TestRideResult testRide(const LevelData& level, double maxSeconds);

// "finished in 21.4 s", "not finished after 90.0 s: stuck before gate 2 of 3 at [0, 0, 40]".
std::string describe(const TestRideResult& result);

} // namespace vd
