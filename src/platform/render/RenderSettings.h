#pragma once
// Scene-wide look: ambient light, fog and the sky material, switchable at run time (a level sets
// its sky; weather thickens the fog).
#include "platform/render/Color.h"
#include "platform/render/Material.h"

namespace vd {

enum class FogMode { Linear, Exponential, ExponentialSquared };

struct RenderSettings {
    static inline Color ambientLight = rgb(0x6E7F99);       // light from the sky on faces turned up
    static inline Color ambientGroundColor = rgb(0x5A5346); // bounce light on faces turned down
    static inline bool fog = true;
    static inline FogMode fogMode = FogMode::Linear;
    static inline Color fogColor = rgb(0xBFD8E8);
    static inline float fogDensity = 0.01f;      // exponential modes, per m
    static inline float fogStartDistance = 60.0f; // m, linear mode
    static inline float fogEndDistance = 400.0f;  // m, linear mode
    static inline MaterialPtr skybox;             // a Sky material, or none for the camera colour

    static void reset();
    // A sky material with the given gradient; its horizon colour also suits the fog.
    static MaterialPtr makeSky(Color top, Color horizon, Color ground);
};

} // namespace vd
