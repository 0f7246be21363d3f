#pragma once
// `vardune ride`: the headless test ground and tuning tool. Rides the player's bicycle on flat
// ground, a ramp, a slope or a wall with controls given as flags, printing one JSON object per
// sample of game time.
namespace CLI {
class App;
}

namespace vd {

// Adds the subcommand; when it is given, it runs and ends the program with its exit code.
void addRideCommand(CLI::App& app);

} // namespace vd
