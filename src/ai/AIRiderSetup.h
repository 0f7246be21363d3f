#pragma once
// How a race equips its AI bicycles: each AI bicycle template carries a Kovo_AICarController,
// disabled until the start wakes it (the bicycle itself keeps its hub's speed); the spawner
// gives rider k its route and its temperament (how fast it may go and how far it looks).
#include "ai/Kovo_AICarController.h"

namespace vd {

class CarKitWaypointContainer;

// Riding surfaces (ground, bridges, ramps) sit on this layer, which the AI riders' obstacle rays
// look past: a leaning rider's side ray would otherwise meet the ground beside it.
inline constexpr int kTrackSurfaceLayer = 10;

// Adds a disabled controller to an AI bicycle built from its template.
Kovo_AICarController& equipAIRider(GameObject& bicycle);
// Rider k of a race: its route, and its temperament (k beyond the known ones rides as the last).
// A level may set the speed it holds to (km/h; 0 keeps the temperament's), which paces its race.
void assignAIRider(Kovo_AICarController& rider, int k, CarKitWaypointContainer* route, float maximumSpeed = 0.0f);

} // namespace vd
