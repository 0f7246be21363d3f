#pragma once
// What a riding scene needs to be seen: the sun, sky set, fog and weather of its environment, and
// the player's chase camera rig (camSwitcher over a back camera with layer culling, a disabled
// second camera, and the front view on the bicycle held by the scene's CameraController).
#include "ambience/EnvironmentLook.h"
#include "bicycle/camSwitcher.h"
#include "platform/render/Material.h"

#include <vector>

namespace vd {

class GameObject;

// A fine day in Green Valley (the test ground).
void daylight();
// The environment's sun, ambient light and fog, and the first of its skies; the fog and sunlight
// then follow whichever sky is put up.
void environmentLight(const EnvironmentLook& look);
// The environment's skies, for the level director to choose from.
std::vector<MaterialPtr> environmentSkies(const EnvironmentLook& look);
// The ride's weather, drawn at its start: the director's sky on a fine day; on one start in four
// the environment's bad weather (rain, dust or snow following the camera, under its own sky and
// closer fog). Toy Town is always fine.
void environmentWeather(const EnvironmentLook& look, camSwitcher& chase);
camSwitcher& chaseCamera(GameObject& bicycle);
// The same rig in two steps, for a scene whose bicycle is spawned later: the rig, then the
// bicycle it follows (with the front view put on it).
camSwitcher& chaseCameraRig();
void mountChaseCamera(camSwitcher& chase, GameObject& bicycle);

} // namespace vd
