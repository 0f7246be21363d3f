#include "app/LevelsCommand.h"

#include "platform/core/BuildSettings.h"
#include "platform/nav/NavMeshCache.h"
#include "platform/nav/NavMeshFile.h"
#include "scenes/LevelBuilder.h"
#include "scenes/LevelFile.h"
#include "scenes/LevelRules.h"
#include "scenes/RampShot.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <memory>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace vd {
namespace {

std::vector<std::string> shippedLevelFiles() {
    std::error_code unlisted; // no folder, no files: the commands say there is nothing to check
    std::vector<std::string> files;
    for (const auto& path : levelFilesIn(BuildSettings::assetDir() + "/levels", unlisted)) files.push_back(path.string());
    return files;
}

// Every problem of one file; a file named neither story-NN nor race-NN is checked as a story level.
std::vector<std::string> problemsOf(const std::string& path) {
    std::string error;
    const std::optional<LevelData> level = loadLevelFile(path, error);
    if (!level) return {error};
    std::vector<std::string> problems = checkLevelRules(*level, levelListOf(level->file).value_or(LevelList::Story));
    for (std::string& problem : checkNavigation(*level)) problems.push_back(std::move(problem));
    return problems;
}

[[noreturn]] void validate(std::vector<std::string> files) {
    if (files.empty()) files = shippedLevelFiles();
    int failed = 0;
    for (const std::string& file : files) {
        const std::vector<std::string> problems = problemsOf(file);
        for (const std::string& problem : problems) std::cout << problem << '\n';
        failed += problems.empty() ? 0 : 1;
    }
    std::cout << files.size() - static_cast<std::size_t>(failed) << " of " << files.size() << " level files pass\n";
    throw CLI::RuntimeError(failed > 0 || files.empty() ? 1 : 0); // ends the program quietly with this code
}

// Runs this program again with `args` (no shell), its output dropped; its exit code, or -1.
int runSelf(const std::vector<std::string>& args) {
    std::vector<char*> argv{const_cast<char*>("vardune")};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, "/proc/self/exe", &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    int status = 0;
    if (spawned != 0 || waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Pictures of every shipped level: from the chase camera a second into the ride (the autopilot
// starts it from the mission panel) and, for a level with a ramp, from behind its highest ramp.
// Each picture is a run of the game with a throw-away profile, in the environment the level's mode
// rides in, or in each of `environments` (the file names then carry "-envN").
[[noreturn]] void shots(const std::string& folder, const std::vector<int>& environments) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path profile = std::filesystem::temp_directory_path() / ("vardune-shots-" + std::to_string(getpid()));
    // The pictures need no window on screen and the rides no sound, unless asked for.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    int failed = 0;
    const std::vector<int> worlds = environments.empty() ? std::vector<int>{0} : environments; // 0: the mode's own
    for (const std::string& path : shippedLevelFiles()) {
        const std::string file = std::filesystem::path(path).filename().string();
        const bool race = levelListOf(file) == LevelList::Race;
        const std::string number = std::to_string(std::stoi(file.substr(file.find('-') + 1)));
        std::string error;
        const std::optional<LevelData> level = loadLevelFile(path, error);
        const bool hasRamp = level && rampShotView(*level);
        for (int world : worlds) {
            const std::string stem = std::filesystem::path(file).stem().string() + (world ? "-env" + std::to_string(world) : "");
            for (bool ramp : {false, true}) {
                if (ramp && !hasRamp) continue;
                const std::string picture = (std::filesystem::path(folder) / (stem + (ramp ? "-ramp" : "") + ".png")).string();
                // The level's number seeds the run: the same weather and sky each time, varied across the set.
                std::vector<std::string> args{"--mode", race ? "cartoon" : "level", "--level", number, "--autopilot", "--frames", "60",
                                              "--screenshot", picture, "--data-dir", profile.string(), "--ads", "never", "--seed", number};
                if (world) args.insert(args.end(), {"--environment", std::to_string(world)});
                if (ramp) args.push_back("--ramp-shot");
                const int code = runSelf(args);
                std::cout << (code == 0 ? picture : picture + ": the ride for the picture failed") << '\n';
                failed += code == 0 ? 0 : 1;
            }
        }
    }
    std::filesystem::remove_all(profile, ec);
    throw CLI::RuntimeError(failed > 0 ? 1 : 0);
}

// The navigation mesh of every shipped level with AI riders, built as the game builds it and
// written into `folder` (its older meshes removed first), where the game reads it instead of
// building it while the level file stays as it was baked. A level the game refuses, or one whose
// geometry gives no mesh, is left to the game, which says why when it is played.
[[noreturn]] void bakeNavMeshes(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".navmesh") std::filesystem::remove(it->path(), ec);
    int baked = 0, failed = 0;
    for (const std::string& path : shippedLevelFiles()) {
        std::string error;
        const std::optional<LevelData> level = loadLevelFile(path, error);
        if (!level || !checkLevelRules(*level, levelListOf(level->file).value_or(LevelList::Story)).empty()) continue;
        const std::optional<LevelNavMeshSource> source = levelNavMeshSource(*level);
        if (!source) continue;
        const std::shared_ptr<NavMesh> mesh = NavMesh::build(source->geometry, source->settings, error);
        if (!mesh) continue;
        const std::string file = (std::filesystem::path(folder) / NavMeshCache::bakedFileName(source->key)).string();
        if (writeNavMeshFile(file, *mesh, source->geometry.fingerprint(), source->settings, error)) {
            ++baked;
        } else {
            std::cerr << "error: " << error << '\n';
            ++failed;
        }
    }
    std::cout << baked << " navigation meshes baked into " << folder << '\n';
    throw CLI::RuntimeError(failed > 0 ? 1 : 0);
}

} // namespace

void addLevelsCommand(CLI::App& app) {
    auto* levels = app.add_subcommand("levels", "Check the level files");
    levels->require_subcommand(1);
    auto files = std::make_shared<std::vector<std::string>>();
    auto* validateCommand = levels->add_subcommand("validate", "Check level files as the game loads them, and the AI routes on the navigation mesh");
    validateCommand->add_option("FILE", *files, "Level files (default: every shipped level)");
    validateCommand->callback([files] { validate(*files); });
    auto folder = std::make_shared<std::string>();
    auto environments = std::make_shared<std::vector<int>>();
    auto* shotsCommand = levels->add_subcommand("shots", "Write pictures of every shipped level into DIR: at its start, and from behind its highest ramp");
    shotsCommand->add_option("DIR", *folder, "The folder for the pictures")->required();
    shotsCommand->add_option("--environment", *environments, "Picture every level in these environments (1 to 4) instead of its mode's own")
        ->check(CLI::Range(1, 4));
    shotsCommand->callback([folder, environments] { shots(*folder, *environments); });
    auto* bakeCommand = levels->add_subcommand("bake-nav", "Bake the navigation mesh of every shipped level with AI riders into DIR (the build does it)");
    bakeCommand->add_option("DIR", *folder, "The folder for the meshes")->required();
    bakeCommand->callback([folder] { bakeNavMeshes(*folder); });
}

} // namespace vd
