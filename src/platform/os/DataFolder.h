#pragma once
// The persistent data folder: $XDG_DATA_HOME/vardune (or ~/.local/share/vardune), or the folder
// given with --data-dir. Created on first use.
#include <string>

namespace vd {

class DataFolder {
public:
    // The folder path without a trailing slash; created if missing.
    static const std::string& path();
    static void set(std::string folder);
    // The default location for this user, from the environment.
    static std::string defaultPath();
};

} // namespace vd
