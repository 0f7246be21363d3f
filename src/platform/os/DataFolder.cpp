/*
 * Keeps one folder path for the whole process, taken from the environment at first need unless it
 * was set before, and makes sure at each request that the folder exists.
 */
#include "platform/os/DataFolder.h"

#include "platform/core/Log.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace vd {
namespace {
std::string& folder() {
    static std::string f;
    return f;
}
} // namespace

std::string DataFolder::defaultPath() {
    // A relative XDG_DATA_HOME is passed over, as is an empty one.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return std::string(xdg) + "/vardune";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/vardune";
    return (std::filesystem::temp_directory_path() / "vardune").string();
}

// "/saves//" becomes "/saves", while "/" stays. An empty path makes the next path() call return to
// the default.
void DataFolder::set(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    folder() = std::move(path);
}

const std::string& DataFolder::path() {
    std::string& f = folder();
    if (f.empty()) f = defaultPath();
    std::error_code error;
    // The error_code form reports failure without throwing, so the path is returned even when the
    // folder could not be made.
    std::filesystem::create_directories(f, error);
    static std::string reported; // each folder's fault once, not at every save
    if (error && reported != f) {
        reported = f;
        Log::error("cannot create the data folder ", f, ": ", error.message());
    }
    return f;
}

} // namespace vd
