/*
 * Draws once at start and sets the sky, both effect objects and the light from that one result.
 */
#include "ambience/WeatherEffcetManager.h"

#include "platform/core/Random.h"
#include "platform/render/RenderSettings.h"

namespace vd {

void WeatherEffcetManager::start() {
    const bool rain = rainFor(Random::range(0, 20));
    RenderSettings::skybox = rain ? rainyDaySkyBox : clearDaySkyBox;
    if (clearDayEffect) clearDayEffect->setActive(!rain);
    if (rainEffect) rainEffect->setActive(rain);
    // Clear weather leaves the ambient light as it was.
    if (rain) RenderSettings::ambientLight = Color(kRainAmbient.r, kRainAmbient.g, kRainAmbient.b, kRainAmbient.a);
}

} // namespace vd
