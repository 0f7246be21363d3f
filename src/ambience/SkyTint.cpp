/*
 * Compares the sky's pointer each frame and copies its colours only when that changes, so edits to
 * the sky already shown go unnoticed.
 */
#include "ambience/SkyTint.h"

#include "platform/render/RenderSettings.h"

namespace vd {

void SkyTint::update() {
    const Material* sky = RenderSettings::skybox.get();
    // A null sky leaves fog and sun untouched.
    if (sky == shown_ || !sky) return;
    shown_ = sky;
    RenderSettings::fogColor = sky->skyHorizon;
    if (sun) {
        sun->color = sky->sunColor;
        sun->intensity = sunIntensity;
    }
}

void WeatherFog::onEnable() {
    RenderSettings::fogStartDistance = fogStart;
    RenderSettings::fogEndDistance = fogEnd;
}

} // namespace vd
