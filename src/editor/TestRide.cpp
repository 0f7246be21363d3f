/*
 * Runs the game on a single level with the autopilot and turns the report it writes into a result.
 * The ride gets a temporary folder for its data and report, and the outcome is read back from the
 * report rather than from the exit code, which only appears in the failure text. The second half
 * words that result for people.
 */
#include "editor/TestRide.h"

#include "platform/os/DataFolder.h"
#include "platform/os/RegularFile.h"
#include "scenes/GameSession.h"
#include "scenes/LevelCatalogue.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace vd {
namespace {

constexpr std::size_t kLargestReport = 16 * 1024 * 1024; // bytes

// A folder of its own for the ride's profile, log and report, gone with it.
class RideFolder {
public:
    // The process id keeps editors running at once apart, and the counter separates rides within
    // one process. Clearing the path first drops leftovers from an earlier process that had the
    // same id.
    RideFolder() {
        static int rides = 0;
        path_ = std::filesystem::temp_directory_path() / ("vardune-test-ride-" + std::to_string(getpid()) + "-" + std::to_string(++rides));
        std::filesystem::remove_all(path_);
    }
    // The error code overload keeps a failed removal from throwing out of the destructor.
    ~RideFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string file(const char* name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// A figure to the tenth, as the race clock shows it ("21.4", "-3", "0").
std::string tenths(double v) {
    char text[32];
    // For example, -0.04 rounds to -0.0, adding 0.0 makes it 0.0, and the trimming below leaves
    // "0".
    std::snprintf(text, sizeof text, "%.1f", std::round(v * 10.0) / 10.0 + 0.0); // + 0.0: no "-0.0"
    std::string out = text;
    if (out.size() > 2 && out.compare(out.size() - 2, 2, ".0") == 0) out.resize(out.size() - 2);
    return out == "-0" ? "0" : out;
}

std::string point(glm::vec3 p) { return "[" + tenths(p.x) + ", " + tenths(p.y) + ", " + tenths(p.z) + "]"; }

} // namespace

TestRideResult testRide(const LevelData& level, double maxSeconds) {
    TestRideResult result;
    result.gates = static_cast<int>(level.checkpoints.size());
    const std::string playerData = DataFolder::path();
    // Has to live until the report is read, since its destructor deletes the folder.
    const RideFolder folder;
    // The options keep only a pointer to this catalogue, so it must outlive runGame.
    const LevelCatalogue levels{{level}, {}, {}};
    GameOptions options;
    options.headless = true;
    options.dataDir = folder.file("data");
    options.reportPath = folder.file("report.json");
    options.ride = RideStart{GAME_MODES::LEVEL, 1, std::nullopt, std::nullopt, false};
    options.maxSeconds = maxSeconds;
    options.frames = static_cast<std::int64_t>(maxSecondsFrameBudget(maxSeconds) * 60.0);
    options.autopilot = RaceBot::Autopilot;
    options.ads = "never";
    options.seedGiven = true;
    options.levels = &levels;
    options.commandLine = "(an editor's test ride)";
    const int code = runGame(options);
    // Put back before the report is read, so the returns below all leave the editor with its own
    // data folder.
    DataFolder::set(playerData);
    try {
        const std::optional<std::string> text = readRegularFile(options.reportPath, kLargestReport);
        // A missing report and a report without a race both end as a null value, which the object
        // check below turns into a reason. Malformed JSON throws and lands in the catch.
        const nlohmann::json race = text ? nlohmann::json::parse(*text).value("race", nlohmann::json()) : nlohmann::json();
        if (!race.is_object()) {
            result.why = "the ride ended with code " + std::to_string(code) + " and no race to report";
            return result;
        }
        result.ran = true;
        result.finished = race.value("outcome", "") == "won";
        result.clock = race.value("clock", 0.0);
        result.gatesPassed = race.value("checkpoints_passed", 0);
    } catch (const std::exception& e) {
        result.why = std::string("the ride's report cannot be read: ") + e.what();
        return result;
    }
    // The number of gates passed is also the index of the next one: with 1 of 3 passed, the ride
    // stopped before checkpoints[1]. The range check keeps a count from the report from indexing
    // outside the list.
    if (!result.finished && result.gatesPassed >= 0 && result.gatesPassed < result.gates)
        result.stuckBefore = level.checkpoints[static_cast<std::size_t>(result.gatesPassed)].at.position;
    return result;
}

std::string describe(const TestRideResult& r) {
    if (!r.ran) return "did not run: " + r.why;
    const std::string clock = tenths(r.clock) + " s";
    if (r.finished) return "finished in " + clock;
    std::string text = "not finished after " + clock + ": " + std::to_string(r.gatesPassed) + " of " + std::to_string(r.gates) + " gates passed";
    if (r.stuckBefore) text += ", stuck before gate " + std::to_string(r.gatesPassed) + " at " + point(*r.stuckBefore);
    return text;
}

} // namespace vd
