#pragma once
// `vardune edit FILE --script S`: makes or changes a level with the editor's commands from a
// script (src/editor/EditScript.h), saving into the data folder's "levels".
namespace CLI {
class App;
}

namespace vd {

// Adds the subcommand; when it is given, it runs and ends the program with its exit code.
void addEditCommand(CLI::App& app);

} // namespace vd
