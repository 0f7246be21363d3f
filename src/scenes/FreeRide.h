#pragma once
// The ride ground as a place to ride: the ground with the chosen bicycle and, for a player, its
// art, chase camera and speed HUD, as `vardune ride` builds it; and the ride's report section.
#include "scenes/RideGround.h"

namespace vd {

class GameObject;
class Scene;

// Builds the ride ground into `scene`; `dressed` adds the scenery, sounds, cameras and HUD.
// Returns the bicycle.
GameObject& buildRide(Scene& scene, const RideGroundOptions& options, bool dressed);

// The bicycle the profile has selected, or 1 when the number names no bicycle (or there is no
// profile yet).
int selectedBicycle();

// The report's "ride" section: the ridden bicycle as the run ends (vehicle number, speed, distance
// from where it started, crashed), null once it is gone.
void reportRide(int vehicle, GameObject& bicycle);

} // namespace vd
