#pragma once
// `vardune replay FILE`: rides a recorded run again as it was set up (level, bicycle, seed) and
// driven, headless, and prints its finish clock, checkpoints and final-state digest beside the
// recorded ones: exit 0 when they match in every bit.
namespace CLI {
class App;
}

namespace vd {

// Adds the subcommand; when it is given, it runs and ends the program with its exit code.
void addReplayCommand(CLI::App& app);

} // namespace vd
