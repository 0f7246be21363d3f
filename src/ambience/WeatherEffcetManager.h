#pragma once
// Chooses the weather of a ride at its start: clear on most starts, rain on one in four (draws 15
// to 19 of 0 to 19). A set `isRainMode` forces clear weather.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"
#include "platform/render/Material.h"

namespace vd {

class WeatherEffcetManager : public Component {
public:
    MaterialPtr clearDaySkyBox, rainyDaySkyBox;
    ObjectRef<GameObject> rainEffect, clearDayEffect;
    bool isRainMode = false;

    // Ambient light under rain clouds.
    static constexpr glm::vec4 kRainAmbient{0.3088235f, 0.2997405f, 0.2997405f, 1.0f};

    // Whether the draw (0 to 19) gives rain.
    bool rainFor(int draw) const { return draw >= 15 && !isRainMode; }

protected:
    void start() override;
};

} // namespace vd
