#pragma once
// One headless ride of a level as `vardune --mode MODE --level N` runs it, with or without the
// autopilot (or the bot `autopilotKind` names, as `--autopilot keyboard`) on the player's bicycle;
// returns the run report. A frame cap ends a run whose race
// is held (a popup slows the clock to a crawl) instead of leaving it to hang the suite.
// Asked to, it checks that a won ride left its replay as the level's best run and that
// `vardune replay` rides it again to the same finish clock, checkpoints and final state.
#include "support/RunBinary.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace vd::test {

constexpr float kCountdownSeconds = 3.0f; // s of game time from the start's "3" to GO

// Each best run kept in the data folder rides again as it was recorded; a won ride kept one.
inline void expectReplaysReproduce(const std::string& dataDir, const nlohmann::json& report) {
    const std::filesystem::path replays = std::filesystem::path(dataDir) / "replays";
    int kept = 0;
    if (std::filesystem::is_directory(replays))
        for (const auto& entry : std::filesystem::directory_iterator(replays)) {
            const RunResult replay = runVardune({"replay", entry.path().string()});
            EXPECT_EQ(replay.exitCode, 0) << entry.path() << "\n" << replay.out << replay.err;
            EXPECT_NE(replay.out.find("reproduced           yes"), std::string::npos) << replay.out;
            ++kept;
        }
    if (report["race"].is_object() && report["race"]["outcome"] == "won") {
        EXPECT_EQ(kept, 1) << "a won ride keeps its replay";
    }
}

enum class Replays { Unchecked, Reproduced };

inline nlohmann::json rideLevel(const char* mode, std::size_t level, bool autopilot, float maxSeconds, const char* autopilotKind = nullptr,
                                Replays replays = Replays::Unchecked) {
    TempDir dir;
    const auto frameCap = static_cast<long>(maxSeconds * 60.0f * 1.5f) + 600; // frames of 1/60 s, with room for the start
    std::vector<std::string> args{"--headless", "--mode", mode, "--level", std::to_string(level), "--max-seconds", std::to_string(maxSeconds),
                                  "--frames", std::to_string(frameCap), "--data-dir", dir.file("data"), "--report", dir.file("r.json"), "--seed", "7"};
    if (autopilot) args.push_back("--autopilot");
    if (autopilot && autopilotKind) args.push_back(autopilotKind);
    const RunResult result = runVardune(args);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    nlohmann::json report = nlohmann::json::parse(readFile(dir.file("r.json")));
    if (replays == Replays::Reproduced) expectReplaysReproduce(dir.file("data"), report);
    return report;
}

} // namespace vd::test
