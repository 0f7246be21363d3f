#pragma once
// One run of the game: sets up the services, registers the scenes, runs the loop until quit or
// the frame limit, writes the report. The command line fills the options.
#include "replay/ReplayData.h"
#include "scenes/RaceScene.h"
#include "scenes/RideStart.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace vd {

struct LevelCatalogue;

struct GameOptions {
    bool headless = false;
    bool fixedFrameTime = false; // the window runs at the headless frame time too
    std::optional<std::int64_t> frames; // stop after this many frames
    std::string reportPath;
    std::string scriptPath;
    std::string screenshotPath; // taken on the last frame (--frames), in window mode
    std::string audioOutPath;   // the mix written to this WAV file instead of a device
    std::string dataDir;
    std::uint64_t seed = 0;
    bool seedGiven = false;
    std::optional<RideStart> ride; // --mode/--level/--vehicle: straight into the gameplay scene
    std::optional<double> maxSeconds; // end the run after this much game time (or maxSecondsFrameBudget of frames)
    RaceBot autopilot = RaceBot::None; // a bot rides the player's bicycle
    std::string ads;                    // always|never|test|random; empty: the build settings' fill rate
    std::string adsOutcome = "finished"; // how a headless advertisement ends: finished|skipped|failed
    std::string commandLine; // the options as given, for the log's run header
    const LevelCatalogue* levels = nullptr; // the gameplay scene's levels (an editor's test ride); none: the shipped ones
    std::shared_ptr<const Replay> replay; // ridden instead of the player: its frames' times and controls
};

// --max-seconds counts game time, which a popup holding the race (time scale 0 or nearly) all but
// stops; the frames' own time (wall time in the window, 1/60 s a frame headless) ends the run too,
// at twice the game time asked plus 10 s, so a bounded run always ends.
inline double maxSecondsFrameBudget(double maxSeconds) { return 2.0 * maxSeconds + 10.0; }

// Returns the process exit code: 0, or non-zero when a script failed or a file could not be
// written; a headless run whose progress could not be saved ends with 1.
int runGame(const GameOptions& options);

} // namespace vd
