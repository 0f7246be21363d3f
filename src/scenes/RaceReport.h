#pragma once
// The run report's "race" section: how the race stands when the run ends (outcome, clock,
// health, checkpoints passed, coins taken, resets, place) and a record per AI rider; null when
// no race is running.
namespace vd {

void addRaceReport();

} // namespace vd
