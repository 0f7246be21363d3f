#include "app/EditCommand.h"

#include "app/CommandLine.h"
#include "editor/EditScript.h"
#include "platform/core/Log.h"
#include "platform/os/DataFolder.h"
#include "platform/os/GameData.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <memory>

namespace vd {
namespace {

struct EditFlags {
    std::string file, script, dataDir;
};

// Opens FILE (a new level when nothing is there yet) and runs the script on it.
[[noreturn]] void edit(const EditFlags& flags) {
    if (!gameData().found()) { // a test ride needs the game's data
        std::cerr << gameData().refusal() << '\n';
        throw CLI::RuntimeError(2);
    }
    if (!flags.dataDir.empty()) DataFolder::set(flags.dataDir);
    Log::setQuiet(true); // the script's own lines are the output, not the test rides' game log
    const std::string name = std::filesystem::path(flags.file).stem().string();
    std::optional<LevelDocument> document;
    std::error_code ec;
    if (std::filesystem::exists(flags.file, ec)) {
        std::string error;
        std::optional<LevelData> level = loadLevelFile(flags.file, error);
        if (!level) {
            std::cerr << "error: " << error << '\n';
            throw CLI::RuntimeError(1);
        }
        document.emplace(std::move(*level));
    } else {
        document.emplace(LevelDocument::blank(name));
    }
    throw CLI::RuntimeError(runEditScript(*document, name, flags.script, std::cout, std::cerr));
}

} // namespace

void addEditCommand(CLI::App& app) {
    auto flags = std::make_shared<EditFlags>();
    auto* command = app.add_subcommand("edit", "Make or change a level with the editor's commands from a script, saving it in the data folder's levels");
    command->add_option("FILE", flags->file, "The level file to open (a new level of that name when there is none)")->required()->check(nonEmptyPath());
    command->add_option("--script", flags->script, "The editor's commands, one a line")->required()->check(nonEmptyPath());
    command->add_option("--data-dir", flags->dataDir, "Folder for the player's levels (its \"levels\") and the log")->check(nonEmptyPath());
    command->callback([flags] { edit(*flags); });
}

} // namespace vd
