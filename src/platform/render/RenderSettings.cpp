/*
 * Restores the scene-wide look to its starting values and builds sky materials, which the caller
 * assigns to the skybox.
 */
#include "platform/render/RenderSettings.h"

namespace vd {

// Repeats the header's initial values: change both together.
void RenderSettings::reset() {
    ambientLight = rgb(0x6E7F99);
    ambientGroundColor = rgb(0x5A5346);
    fog = true;
    fogMode = FogMode::Linear;
    fogColor = rgb(0xBFD8E8);
    fogDensity = 0.01f;
    fogStartDistance = 60.0f;
    fogEndDistance = 400.0f;
    skybox.reset();
}

MaterialPtr RenderSettings::makeSky(Color top, Color horizon, Color ground) {
    auto sky = makeMaterial("sky", horizon, ShaderKind::Sky);
    sky->skyTop = top;
    sky->skyHorizon = horizon;
    sky->skyGround = ground;
    return sky;
}

} // namespace vd
