#pragma once
// `vardune levels validate [FILE...]`: checks level files (every shipped one when none is named)
// as the game does when it loads them, and builds each race level's navigation mesh to check the
// AI routes on it; prints each problem as "FILE: FIELD: why", exit code 1 when any file fails.
// `vardune levels shots DIR`: one screenshot per shipped level, from the chase camera at its start.
// `vardune levels bake-nav DIR`: the shipped levels' navigation meshes, baked for the game to read.
namespace CLI {
class App;
}

namespace vd {

void addLevelsCommand(CLI::App& app);

} // namespace vd
