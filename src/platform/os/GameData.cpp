/*
 * Finds the game's data by trying places in order and keeping the first that holds a level file.
 * gameData() takes its inputs from the process and environment, findGameData() turns them into the
 * list and tests it, and refusal() words a failure from that same list.
 */
#include "platform/os/GameData.h"

#include <cstdlib>
#include <system_error>

namespace vd {
namespace {

// A game data folder is one whose levels folder holds at least one level file.
bool holdsLevelFiles(const std::filesystem::path& folder) {
    // With an error_code a missing or unreadable folder does not throw but counts as holding
    // nothing. increment() resets it, so one entry whose type cannot be read does not end the
    // loop.
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder / "levels", error), end; !error && it != end; it.increment(error))
        if (it->path().extension() == ".json" && it->is_regular_file(error)) return true;
    return false;
}

} // namespace

std::string GameDataSearch::refusal() const {
    std::string line = "error: no level files in ";
    // Two places read "A/levels nor in B/levels", three "A/levels, B/levels nor in C/levels".
    for (std::size_t i = 0; i < looked.size(); ++i)
        line += (i == 0 ? "" : i + 1 == looked.size() ? " nor in " : ", ") + looked[i] + "/levels";
    return line + "; reinstall vardune or set VARDUNE_ASSETS to its data folder";
}

GameDataSearch findGameData(const std::filesystem::path& executable, const std::string& buildTree, const std::string& override) {
    GameDataSearch search;
    if (!override.empty()) {
        search.looked = {override};
    } else {
        // bin/vardune → share/vardune; lexically, so a relative or symlinked path stays readable.
        const std::filesystem::path installed = (executable.parent_path() / ".." / "share" / "vardune").lexically_normal();
        // With no known executable the path would be a relative ../share/vardune, dependent on the
        // working directory.
        if (!executable.empty()) search.looked.push_back(installed.string());
        search.looked.push_back(buildTree);
    }
    for (const std::string& place : search.looked)
        if (holdsLevelFiles(place)) {
            search.folder = place;
            break;
        }
    return search;
}

const GameDataSearch& gameData() {
    static const GameDataSearch search = [] {
        std::error_code error;
        const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
        const char* override = std::getenv("VARDUNE_ASSETS");
        return findGameData(error ? std::filesystem::path() : executable, VARDUNE_ASSET_DIR, override ? override : "");
    }();
    return search;
}

} // namespace vd
