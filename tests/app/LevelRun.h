#pragma once
// One headless ride of a level as `vardune --mode MODE --level N` runs it, with or without the
// autopilot on the player's bicycle; returns the run report.
#include "support/RunBinary.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace vd::test {

inline nlohmann::json rideLevel(const char* mode, std::size_t level, bool autopilot, float maxSeconds) {
    TempDir dir;
    std::vector<std::string> args{"--headless", "--mode", mode, "--level", std::to_string(level), "--max-seconds", std::to_string(maxSeconds),
                                  "--data-dir", dir.file("data"), "--report", dir.file("r.json"), "--seed", "7"};
    if (autopilot) args.push_back("--autopilot");
    const RunResult result = runVardune(args);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return nlohmann::json::parse(readFile(dir.file("r.json")));
}

} // namespace vd::test
