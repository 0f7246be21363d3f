#pragma once
// The gameplay scene "Vardune2": every shipped level as an inactive group, the level director
// that activates the chosen one, the clock, checkpoint controller, spawner, start sequence, the
// HUD and the cameras. The menus choose mode and level through MConstants.
namespace vd {

class Scene;
struct LevelCatalogue;

// Builds the scene with the shipped levels, or with the levels given (tests).
void buildRaceScene(Scene& scene);
void buildRaceScene(Scene& scene, const LevelCatalogue& levels);

// Whether the player's bicycle is ridden by the autopilot in the scenes built from now on, and
// whether a settled race then ends the run.
void setRaceAutopilot(bool on, bool quitWhenSettled);

} // namespace vd
