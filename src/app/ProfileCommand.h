#pragma once
// `vardune profile dump|copy|encode`: the save-file inspector for players and maintainers.
namespace CLI {
class App;
}

namespace vd {

// Adds the subcommand; when it is given, it runs and ends the program with its exit code
// (0, or 1 with one "error: " line naming the file, the byte offset and what is wrong).
void addProfileCommand(CLI::App& app);

} // namespace vd
