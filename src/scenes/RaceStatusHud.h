#pragma once
// The ride's status on the HUD beside the health bar and the clock: the speed at the bottom
// middle; down the right, under the pause button, the place and the lap in a race, the gates
// passed and the coins taken; and a banner in the middle as each lap of a lap race begins.
namespace vd {

class Transform;
struct LevelData;

// `played` (none in free riding) tells which figures the ride has: gates, laps, riders.
void buildRaceStatus(Transform& canvas, const LevelData* played);

// "1st", "2nd", "3rd", "4th", ... "11th", "12th", "13th", "21st".
const char* ordinalSuffix(int n);

} // namespace vd
