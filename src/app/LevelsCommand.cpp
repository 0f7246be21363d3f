#include "app/LevelsCommand.h"

#include "platform/core/BuildSettings.h"
#include "scenes/LevelFile.h"
#include "scenes/LevelRules.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>

namespace vd {
namespace {

std::vector<std::string> shippedLevelFiles() {
    std::vector<std::string> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(BuildSettings::assetDir() + "/levels", ec))
        if (entry.path().extension() == ".json" && levelListOf(entry.path().filename().string())) files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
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

} // namespace

void addLevelsCommand(CLI::App& app) {
    auto* levels = app.add_subcommand("levels", "Check the level files");
    levels->require_subcommand(1);
    auto files = std::make_shared<std::vector<std::string>>();
    auto* validateCommand = levels->add_subcommand("validate", "Check level files as the game loads them, and the AI routes on the navigation mesh");
    validateCommand->add_option("FILE", *files, "Level files (default: every shipped level)");
    validateCommand->callback([files] { validate(*files); });
}

} // namespace vd
