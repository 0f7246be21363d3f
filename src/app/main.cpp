// The vardune binary: the game (windowed or --headless) and the maintenance subcommands.
#include "app/CommandLine.h"
#include "app/EditCommand.h"
#include "app/LevelsCommand.h"
#include "app/ProfileCommand.h"
#include "app/ReplayCommand.h"
#include "app/RideCommand.h"
#include "platform/core/Version.h"
#include "platform/os/GameData.h"
#include "platform/render/QualitySettings.h"
#include "scenes/GameSession.h"

#include <CLI/CLI.hpp>
#include <iostream>

// Declares the game's options, parses once and fills the GameOptions that runGame receives. Some
// options write straight into a field of it; others write into a local variable that is copied
// over only when the option was typed, so that an absent option leaves the game's own choice in
// place. A subcommand or --help ends within the parse. Otherwise the game's data must be found and
// the requested ride must be possible before the game starts; failing either ends with code 2.
int main(int argc, char** argv) {
    CLI::App app{"Vardune: a BMX stunt-and-race game"};
    vd::useOneLineErrors(app);
    app.set_version_flag("--version", "vardune " + std::string(vd::kGameVersion), "Print the version and exit");
    vd::listExitCodes(app);
    vd::GameOptions options;
    std::int64_t frames = 0;
    app.add_flag("--headless", options.headless, "Run without a window at a fixed 1/60 s frame time");
    app.add_flag("--fixed-frame-time", options.fixedFrameTime, "In the window too, run at a fixed 1/60 s frame time (repeatable screenshots)");
    // The pointers kept from add_option are tested after the parse: as a condition, an option is
    // true when it was given. The value alone could not tell, since `--frames 0` equals the
    // default of `frames`.
    auto* framesOption = app.add_option("--frames", frames, "Stop after this many frames")->check(vd::wholeNumberIn(0, 1e8));
    app.add_option("--report", options.reportPath, "Write a JSON report of the run to this file")->check(vd::nonEmptyPath());
    app.add_option("--script", options.scriptPath, "Run the automation commands in this file")->check(vd::nonEmptyPath());
    app.add_option("--screenshot", options.screenshotPath, "Save a PNG of the last frame (with --frames) to this file")->check(vd::nonEmptyPath());
    app.add_option("--audio-out", options.audioOutPath, "Write the sound to this WAV file (16-bit stereo) instead of playing it")->check(vd::nonEmptyPath());
    app.add_option("--data-dir", options.dataDir, "Folder for the profile and the log")->check(vd::nonEmptyPath());
    // The upper limit is 2^32 - 1, the largest unsigned 32-bit number, which a double holds
    // exactly.
    auto* seedOption = app.add_option("--seed", options.seed, "Seed for the random numbers")->check(vd::wholeNumberIn(0, 4294967295.0));
    app.add_option("--ads", options.ads, "Advertisements: always load, never load, test mode (none), or random by the fill rate")
        ->check(CLI::IsMember({"always", "never", "test", "random"}));
    app.add_option("--ads-outcome", options.adsOutcome, "How a headless advertisement ends")
        ->check(CLI::IsMember({"finished", "skipped", "failed"}));

    std::string mode;
    int level = 1, vehicle = 1;
    double maxSeconds = 0.0;
    auto* modeOption = app.add_option("--mode", mode, "Ride straight away in this mode")->check(CLI::IsMember({"free", "level", "campaign", "cartoon"}));
    // `needs` makes the parse fail when --level is typed without --mode, instead of ignoring it.
    // The limit of 999 is only a rough one; whether the mode has that level is checked by
    // rideStartProblem below.
    app.add_option("--level", level, "The level to ride (from 1)")->check(vd::wholeNumberIn(1, 999))->needs(modeOption);
    auto* vehicleOption = app.add_option("--vehicle", vehicle, "The bicycle to ride (1 to 5)")->check(vd::wholeNumberIn(1, 5))->needs(modeOption);
    auto* maxSecondsOption = app.add_option("--max-seconds", maxSeconds, "End the run after this many seconds of game time, or after twice that plus 10 s of the frames' own time (wall time in the window, 1/60 s a frame headless) when a popup holds the race")
                                 ->check(vd::numberIn(0.01, 1e7));
    std::string autopilot;
    // The value is optional: a bare --autopilot takes the default text "plain". The names listed
    // here must stay in step with the choice made after the parse, where a name it does not know
    // becomes the plain autopilot.
    auto* autopilotOption = app.add_option("--autopilot", autopilot,
                                           "A bot rides the player's bicycle through the checkpoints; 'keyboard': one that only presses "
                                           "the keys, as a player does, seeing what a player sees; 'stunt': one that flips off "
                                           "every jump it finds")
                                ->expected(0, 1)
                                ->default_str("plain")
                                ->check(CLI::IsMember({"plain", "keyboard", "stunt"}));
    int environment = 1;
    auto* environmentOption = app.add_option("--environment", environment, "Ride in this environment (1 to 4) instead of the mode's own")
                                  ->check(vd::wholeNumberIn(1, 4))
                                  ->needs(modeOption);
    bool rampShot = false;
    app.add_flag("--ramp-shot", rampShot, "Show the level from behind its highest ramp (for the level gallery)")->needs(modeOption);
    int quality = 5;
    auto* qualityOption = app.add_option("--quality", quality, "Graphics quality level 0 to 5 for the whole run, whatever the settings say")
                              ->check(vd::wholeNumberIn(0, 5));

    // Added after useOneLineErrors, because a subcommand copies the error format of its parent
    // when it is created.
    vd::addProfileCommand(app);
    vd::addRideCommand(app);
    vd::addLevelsCommand(app);
    vd::addEditCommand(app);
    vd::addReplayCommand(app);
    // Tests whether there is a code, not whether it is nonzero: code 0, as after --help, must end
    // the program too.
    if (const std::optional<int> code = vd::parseCommandLine(app, argc, argv)) return *code;
    // Checked after the parse so that --help and --version work without the game's data; the edit
    // command, which runs inside the parse, makes this check for itself.
    if (!vd::gameData().found()) {
        std::cerr << vd::gameData().refusal() << '\n';
        return 2;
    }
    if (*framesOption) options.frames = frames;
    // Starts at 1 to leave out the program's own name. Each argument is quoted separately and a
    // space goes before all but the first.
    for (int i = 1; i < argc; ++i) options.commandLine += (i > 1 ? " " : "") + vd::quotedText(argv[i]);
    // Recorded apart from the seed, whose value cannot show whether it was typed or is the
    // default.
    options.seedGiven = static_cast<bool>(*seedOption);
    if (*modeOption) {
        // --mode accepts only its four listed names, so the parsed mode is used without a test.
        // Vehicle and environment start unset, and the defaults of 1 in the local variables never
        // reach the ride unless their option was given.
        options.ride = vd::RideStart{*vd::parseGameMode(mode), level, std::nullopt, std::nullopt, false};
        if (*vehicleOption) options.ride->vehicle = vehicle;
        if (*environmentOption) options.ride->environment = environment;
        options.ride->rampShot = rampShot;
        // Runs once the ride is filled in, because it judges the values together: level 500 passes
        // the option's own check but may lie past the end of the chosen mode.
        if (const std::optional<std::string> problem = vd::rideStartProblem(*options.ride)) {
            std::cerr << "error: " << *problem << '\n';
            return 2;
        }
    }
    if (*maxSecondsOption) options.maxSeconds = maxSeconds;
    if (*autopilotOption)
        options.autopilot = autopilot == "keyboard" ? vd::RaceBot::Keyboard : autopilot == "stunt" ? vd::RaceBot::Stunt : vd::RaceBot::Autopilot;
    // Fixed before runGame, and only on request; without the option the quality is left to the
    // settings.
    if (*qualityOption) vd::QualitySettings::fixLevel(quality);

    return vd::runGame(options);
}
