#pragma once
// One headless ride of a level as `vardune --mode MODE --level N` runs it, with or without the
// autopilot (or the bot `autopilotKind` names, as `--autopilot keyboard`) on the player's bicycle;
// returns the run report. A frame cap ends a run whose race
// is held (a popup slows the clock to a crawl) instead of leaving it to hang the suite.
#include "support/RunBinary.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace vd::test {

constexpr float kCountdownSeconds = 3.0f; // s of game time from the start's "3" to GO

inline nlohmann::json rideLevel(const char* mode, std::size_t level, bool autopilot, float maxSeconds, const char* autopilotKind = nullptr) {
    TempDir dir;
    const auto frameCap = static_cast<long>(maxSeconds * 60.0f * 1.5f) + 600; // frames of 1/60 s, with room for the start
    std::vector<std::string> args{"--headless", "--mode", mode, "--level", std::to_string(level), "--max-seconds", std::to_string(maxSeconds),
                                  "--frames", std::to_string(frameCap), "--data-dir", dir.file("data"), "--report", dir.file("r.json"), "--seed", "7"};
    if (autopilot) args.push_back("--autopilot");
    if (autopilot && autopilotKind) args.push_back(autopilotKind);
    const RunResult result = runVardune(args);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return nlohmann::json::parse(readFile(dir.file("r.json")));
}

} // namespace vd::test
