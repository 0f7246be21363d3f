/*
 * Runs the game once, from the options to an exit code. It sets up the data folder, log and seed,
 * builds the engine and its systems, opens the first scene, runs frames until a quit or a limit,
 * then settles the exit code and writes the report. Later steps lean on earlier ones: the log lies
 * in the data folder, and one seed serves the game, the replay and the ads.
 */
#include "scenes/GameSession.h"

#include "menu/MenuScriptCommands.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/core/BuildSettings.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Report.h"
#include "platform/core/Time.h"
#include "platform/core/Version.h"
#include "platform/input/InputSystem.h"
#include "platform/nav/NavMeshCache.h"
#include "platform/os/DataFolder.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/services/AdServices.h"
#include "platform/services/AnalyticsSdk.h"
#include "platform/ui/Presentation.h"
#include "platform/ui/UiCommands.h"
#include "profile/MConstants.h"
#include "profile/SaveFile.h"
#include "replay/ReplayDeck.h"
#include "scenes/GameScenes.h"
#include "scenes/RaceReplay.h"
#include "scenes/RaceScene.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <iostream>
#include <random>

namespace vd {
namespace {

// The ride flags as they stand when the run ends, by their names.
void reportRideFlags(nlohmann::json& out) {
    out = {{"CurrentLevelNumber", MConstants::CurrentLevelNumber},
           {"CurrentGameMode", toString(MConstants::CurrentGameMode)},
           {"isGameStarted", MConstants::isGameStarted},
           {"isGameOver", MConstants::isGameOver},
           {"isPlayerWin", MConstants::isPlayerWin},
           {"isTimeOver", MConstants::isTimeOver},
           {"finnishcount", MConstants::finnishcount}};
}

// The stand-in ad networks, set as the build settings and the --ads options say.
bool startAdServices(Engine& engine, const GameOptions& options, std::uint64_t seed) {
    // The run's choice is laid over the build settings, and an empty options.ads leaves them
    // alone. The outcome is parsed in any case, so options.adsOutcome needs a valid name even
    // without --ads.
    AdServiceSettings ads = AdServiceSettings::fromBuildSettings();
    ads.seed = seed;
    ads.playerControls = !options.headless;
    const auto outcome = adOutcomeFromString(options.adsOutcome);
    if ((!options.ads.empty() && !ads.applyRunChoice(options.ads)) || !outcome) {
        std::cerr << "error: --ads takes always, never, test or random and --ads-outcome finished, skipped or failed\n";
        return false;
    }
    ads.headlessOutcome = *outcome;
    AdServices::start(engine, ads);
    return true;
}

} // namespace

// Returns 2 when the run cannot start, 1 for a failed script or, headless, unsaved data, 3 for an
// unwritten report and 4 for an unwritten screenshot. The first failure found keeps its code: a
// failed script without its report still gives 1.
int runGame(const GameOptions& options) {
    if (!options.dataDir.empty()) DataFolder::set(options.dataDir);
    Log::setFile(DataFolder::path() + "/vardune.log");
    Log::beginRun("vardune " + std::string(kGameVersion) + (options.headless ? " headless" : " in a window") + ", options: " +
                  (options.commandLine.empty() ? "(none)" : options.commandLine) + ", game data from " + BuildSettings::assetDir());
    const std::uint64_t seed = options.seedGiven ? options.seed : std::random_device{}();
    Random::seed(seed);
    MConstants::resetToStartValues();
    // The shipped levels' navigation meshes, baked as the game was built: installed beside the
    // level files, or in the build tree.
    NavMeshCache::setBakedFolders({BuildSettings::assetDir() + "/navmeshes", VARDUNE_NAVMESH_DIR});

    registerUiScriptCommands();
    registerMenuScriptCommands();
    // Loaded before the engine exists, so a script that cannot be read ends the run without
    // opening a window.
    std::optional<ScriptRunner> script;
    if (!options.scriptPath.empty()) {
        std::string error;
        script = ScriptRunner::load(options.scriptPath, error);
        if (!script) {
            std::cerr << "error: " << error << '\n';
            return 2;
        }
    }

    Engine engine;
    Report::addSection("mconstants", reportRideFlags);
    engine.useWallClock(!options.headless);
    engine.addSystem<InputSystem>();
    // The script is moved into the engine, so use only `runner` from here on; it is null without a
    // script.
    ScriptRunner* runner = script ? &engine.addSystem<ScriptRunner>(std::move(*script)) : nullptr;
    // After the input and the script: it records (or plays) the keys they leave held.
    ReplayDeck& deck = engine.addSystem<ReplayDeck>();
    setReplaySeed(seed);
    setReplayToPlay(options.replay);
    engine.addSystem<PhysicsWorld>();
    if (!startAdServices(engine, options, seed)) return 2;
    AnalyticsSdk::start(engine);
    std::string windowError;
    Presentation* presentation =
        Presentation::start(engine, {!options.headless, options.screenshotPath, options.frames, std::nullopt, options.fixedFrameTime, options.audioOutPath},
                            windowError);
    if (!presentation) {
        std::cerr << "vardune: " << windowError << '\n';
        return 2;
    }
    registerGameScenes(engine.scenes(), options.levels);
    // Needed even when a ride follows: the start-up scene places the objects that live for the
    // whole process.
    openFirstScene(engine.scenes());
    setRaceAutopilot(options.autopilot, options.headless);
    if (options.ride) {
        applyRideStart(*options.ride);
        engine.scenes().loadSceneNow(kGameplaySceneName);
    }

    const auto wallStart = std::chrono::steady_clock::now();
    const auto gameTimeLeft = [&] {
        if (!options.maxSeconds) return true;
        if (Time::time() >= *options.maxSeconds) return false;
        // At a time scale of 0 the game time stands still and the test above would never end the
        // run; unscaled time still counts up to its own budget.
        if (Time::unscaledTime() < maxSecondsFrameBudget(*options.maxSeconds)) return true;
        Log::warning("--max-seconds ", *options.maxSeconds, ": the game time stands at ", Time::time(), " s after ",
                     Time::unscaledTime(), " s of frames (a popup holds the race?): the run ends");
        return false;
    };
    // A replay's frames run for the time they took when it was recorded, at their time scale.
    const auto frameSeconds = [&] {
        // Asks the deck for the next recorded frame, so call this once per frame. The time scale
        // is set here so that it holds before the frame runs.
        const std::optional<FrameInput> played = deck.nextFrame();
        if (!played) return presentation->frameSeconds();
        Time::setTimeScale(played->timeScale);
        return played->seconds;
    };
    // Limits are tested before each frame, so 0 frames runs none, and the last frame may pass
    // --max-seconds. A false from gameTimeLeft() ends the loop, so its warning is logged at most
    // once.
    while (!engine.quitRequested() && (!options.frames || engine.stats().frames < *options.frames) && gameTimeLeft())
        engine.runFrame(frameSeconds());
    const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();

    // Called before failed() is read, so a failure noted at the end still counts.
    if (runner) runner->runEnded();
    // A failed script step has said why in its log line, on stderr too.
    int exitCode = runner && runner->failed() ? 1 : 0;
    if (presentation->screenshotFailed()) {
        std::cerr << "error: the screenshot " << options.screenshotPath << " was not written\n";
        exitCode = exitCode ? exitCode : 4;
    }
    // The report is attempted whatever failed before; only the exit code keeps the earlier
    // failure.
    if (!options.reportPath.empty() && !Report::write(options.reportPath, engine, wallSeconds)) exitCode = exitCode ? exitCode : 3;
    // In the window the player has seen the notice; a headless run says it in its exit code.
    if (const std::optional<std::string> unsaved = SaveFile::unsaved(); unsaved && options.headless) {
        std::cerr << "error: " << *unsaved << '\n';
        exitCode = exitCode ? exitCode : 1;
    }
    Log::setFile("");
    return exitCode;
}

} // namespace vd
