#pragma once
// The four worlds a ride can be in, told apart by the profile's CurrentEnvironment when the
// gameplay scene loads: the ground's colours for each track surface, the sky set, fog, sun and
// ambient light, the weather a bad day brings, and which scenery grows there.
//   1 Green Valley: summer meadows, pines and farm fences; showers.
//   2 Red Canyon:   sand and red rock under a low sun, cactus and mesas; dust storms.
//   3 Frost Peaks:  snowfields, snowy pines and cabins below white mountains; snowfall.
//   4 Toy Town:     a bright cartoon world of lollipop trees and mushroom houses; always sunny.
#include "platform/render/Color.h"

#include <array>
#include <glm/glm.hpp>
#include <string_view>

namespace vd {

enum class World { Valley = 1, Canyon = 2, Frost = 3, Toy = 4 };

// What a bad day (one start in four) brings.
enum class BadWeather { Rain, Dust, Snow, None };

// Two colours a surface is mottled between; `cells` paints it in flat squares of that size (m)
// instead of a smooth mottle (the cartoon world's mown lawn).
struct GroundPaint {
    Color base, varied;
    float cells = 0.0f;
};

struct SkyColours {
    Color top, horizon, below, sun;
};

struct EnvironmentLook {
    World world;
    const char* name;
    GroundPaint grass, dirt, asphalt, wood, stone;
    Color water;               // rivers under the bridges
    std::array<SkyColours, 4> skies; // level 1 rides the first, level 2 the second, others any
    SkyColours badSky;         // the sky of a bad day
    Color badWeatherTint;      // rain streaks, dust or snowflakes
    BadWeather badWeather;
    glm::vec2 sunAngles;       // pitch, yaw (degrees)
    float sunIntensity;
    Color ambientSky, ambientGround;
    float fogStart, fogEnd;    // m, on a fine day
    float badFogStart, badFogEnd;

    // The paint of a level file's surface name ("grass", "dirt", "asphalt", "wood", "stone").
    const GroundPaint& surface(std::string_view name) const;
};

// Environment `id` (1 to 4); any other id rides the first, with a log line.
const EnvironmentLook& environmentLook(int id);
// The environment the profile holds now (the first without a profile).
const EnvironmentLook& currentEnvironmentLook();

} // namespace vd
