#pragma once
// What a riding scene needs to be seen: the sun, sky and fog of a fine day, and the player's chase
// camera rig (camSwitcher over a back camera with layer culling, a disabled second camera, and the
// front view on the bicycle held by the scene's CameraController).
#include "bicycle/camSwitcher.h"

namespace vd {

class GameObject;

void daylight();
camSwitcher& chaseCamera(GameObject& bicycle);
// The same rig in two steps, for a scene whose bicycle is spawned later: the rig, then the
// bicycle it follows (with the front view put on it).
camSwitcher& chaseCameraRig();
void mountChaseCamera(camSwitcher& chase, GameObject& bicycle);

} // namespace vd
