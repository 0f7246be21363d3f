/*
 * Rides a recorded replay again and reports whether it ended the same way. The file's header
 * supplies the seed, mode, level and vehicle, its frames go to the game as the replay to play, and
 * its outcome is what the new one is held against. The ride runs headless on a temporary profile
 * that is deleted when playReplay returns. The result leaves through a CLI::RuntimeError, which
 * parseCommandLine turns into the exit code.
 */
#include "app/ReplayCommand.h"

#include "app/CommandLine.h"
#include "platform/core/Log.h"
#include "platform/core/Version.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayStore.h"
#include "scenes/GameSession.h"
#include "scenes/RaceReplay.h"

#include <CLI/CLI.hpp>
#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace vd {
namespace {

constexpr std::int64_t kSpareFrames = 600; // frames past the recorded ones before a run that hangs is cut

// A scratch data folder: the replay rides on a fresh profile and leaves the player's alone.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vardune-replay-XXXXXX").string();
        // mkdtemp replaces the X's inside `pattern` itself, so the copy taken afterwards holds the
        // real name. On failure the path stays empty, which playReplay checks for and the
        // destructor skips.
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        // The error_code form reports a failed removal instead of throwing, which a destructor
        // must not do.
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

std::string hex(std::uint64_t v) {
    char text[24];
    std::snprintf(text, sizeof text, "%016" PRIx64, v);
    return text;
}

void printLine(const char* what, const std::string& now, const std::string& recorded) {
    // The recorded value is added only where the two texts differ.
    std::printf("%-20s %s%s\n", what, now.c_str(), now == recorded ? "" : ("   (recorded " + recorded + ")").c_str());
}

std::string clockText(float s) {
    char text[32];
    // Three decimals can hide a difference: 12.3401 and 12.3404 both print as "12.340 s". The
    // "reproduced" line therefore compares the outcomes themselves, not these texts.
    std::snprintf(text, sizeof text, "%.3f s", static_cast<double>(s));
    return text;
}

int playReplay(const std::string& file) {
    std::string why;
    const std::optional<Replay> replay = ReplayFile::read(file, why);
    if (!replay) {
        std::fprintf(stderr, "error: replay %s refused: %s\n", file.c_str(), why.c_str());
        return 2;
    }
    const ReplayHeader& h = replay->header;
    // Other physics settings only earn a note; the ride still goes ahead and the comparison
    // decides.
    if (!ReplayStore::current(h))
        std::fprintf(stderr, "note: %s was recorded by vardune %s under other physics settings; it may not ride the same\n", file.c_str(),
                     h.gameVersion.c_str());
    // Must stay in scope until runGame has returned, since leaving the scope deletes the profile
    // folder the game is using.
    ScratchFolder scratch;
    if (scratch.path().empty()) {
        std::fprintf(stderr, "error: no scratch folder for the replay's profile\n");
        return 1;
    }
    GameOptions options;
    options.headless = true;
    options.dataDir = scratch.path();
    options.seed = h.seed;
    options.seedGiven = true;
    options.ride = RideStart{static_cast<GAME_MODES>(h.mode), h.level, h.vehicle, std::nullopt, false};
    // A recording of 1800 frames may run for 2400: at the headless 1/60 s a frame, that is 10 s
    // more than was recorded.
    options.frames = static_cast<std::int64_t>(replay->frames.size()) + kSpareFrames;
    options.replay = std::make_shared<Replay>(*replay);
    options.commandLine = "replay " + quotedText(file);
    // The ride comes from the file, not from checked options, so it is tested before the game
    // starts.
    if (const std::optional<std::string> problem = rideStartProblem(*options.ride)) {
        std::fprintf(stderr, "error: replay %s refused: %s\n", file.c_str(), problem->c_str());
        return 2;
    }
    Log::setQuiet(true); // stdout carries the result
    if (const int code = runGame(options)) return code;
    // A run can end with code 0 and still have no outcome, for instance when the frame limit cuts
    // it; that counts as a failure.
    const std::optional<RunOutcome>& end = playedOutcome();
    if (!end) {
        std::fprintf(stderr, "error: the replay %s did not play to its end\n", file.c_str());
        return 1;
    }
    const RunOutcome& was = replay->outcome;
    printLine("outcome", end->won ? "won" : "not won", was.won ? "won" : "not won");
    printLine("finish clock", clockText(end->clock), clockText(was.clock));
    printLine("checkpoints", std::to_string(end->checkpoints), std::to_string(was.checkpoints));
    printLine("final state digest", hex(end->stateDigest), hex(was.stateDigest));
    const bool same = *end == was;
    std::printf("%-20s %s\n", "reproduced", same ? "yes" : "no");
    return same ? 0 : 1;
}

} // namespace

void addReplayCommand(CLI::App& app) {
    auto file = std::make_shared<std::string>();
    auto* command = app.add_subcommand("replay", "Ride a replay file again headless and print its finish clock, checkpoints and final-state "
                                                 "digest beside the recorded ones (exit 0 when they match)");
    command->add_option("FILE", *file, "The replay file (a level's best run: replays/<level>.best in the data folder)")
        ->required()
        ->check(nonEmptyPath());
    // Thrown even for code 0: a normal return would let the parse succeed and main would start the
    // game. The captured pointer keeps the string alive, as the parse fills it after this function
    // has returned.
    command->callback([file] { throw CLI::RuntimeError(playReplay(*file)); });
}

} // namespace vd
