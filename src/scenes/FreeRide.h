#pragma once
// The ride ground as a place to ride: the ground with the chosen bicycle and, for a player, its
// art, chase camera and speed HUD. `vardune ride` and the game's free ride both build it here.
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

// The gameplay scene until the race lands: the free ride on the profile's bicycle, with a hint of
// the keys; Escape goes back to the menu.
void buildFreeRideScene(Scene& scene);

} // namespace vd
