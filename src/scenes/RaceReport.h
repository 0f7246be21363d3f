#pragma once
// The run report's "race" section: how the race stands when the run ends (outcome, clock,
// health, checkpoints passed, coins taken, resets, place), a record per AI rider, and how long
// the scene took to build; null when no race is running.
namespace vd {

class GameObject;

void addRaceReport(double buildSeconds);
// The level's checkpoints the player has passed, under `root` (the played level).
int checkpointsPassed(const GameObject& root);

} // namespace vd
