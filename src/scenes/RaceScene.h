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

// Who rides the player's bicycle in the scenes built from now on: the player, the autopilot (which
// writes the control hub and knows the course), or the keyboard rider (which presses keys as a
// player does), or the stunt bot (which flips off every jump it finds); and whether a settled
// race then ends the run.
enum class RaceBot { None, Autopilot, Keyboard, Stunt };
void setRaceAutopilot(RaceBot bot, bool quitWhenSettled);

} // namespace vd
