#pragma once
// The race's screen: health bar, clock, the ride's status (speed, place, lap, gates, coins), touch
// controls, pause and camera buttons, the reset button with its caption, the mission panel, the
// results screen, the loading overlay and the curtain. Builds the widgets and wires them to the
// race's components.
namespace vd {

class HudMenuManager;
class ReadyToGO;
class Timer;
class Velk_Demo;
class RaceCameraCycle;
class controlHub;
struct LevelData;

struct RaceHudParts {
    HudMenuManager& hud;
    Timer& timer;
    ReadyToGO& start;
    Velk_Demo& spawner;
    RaceCameraCycle& cameras; // the camera button's views
    controlHub& controls; // the player's hub, which the touch controls drive
};

// `played` gives the mission panel its title and text.
void buildRaceHud(const RaceHudParts& parts, const LevelData* played);

} // namespace vd
