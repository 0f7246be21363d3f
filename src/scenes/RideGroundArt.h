#pragma once
// Makes the ride test ground worth looking at in a window: sun, sky and fog, grass and dirt under
// the colliders, wood on the ramp, trees, rocks and fences along the lanes (on the culled scenery
// layers), the bicycle's look and sounds, skid marks, the chase camera with its front view, and
// a small speed readout with the camera button.
namespace vd {

class GameObject;

// Builds into the active scene around the ride ground's `bicycle`.
void dressRideGround(GameObject& bicycle);

} // namespace vd
