#pragma once
// Keeps the fog and the sunlight in step with the sky shown: whenever a level, the endless track
// or the weather puts up another sky, the fog takes that sky's horizon colour and the sun its
// sun colour, so an evening sky brings orange light and a storm sky grey haze.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"

namespace vd {

class SkyTint : public Component {
public:
    ObjectRef<Light> sun;
    float sunIntensity = 1.0f;

protected:
    void update() override;

private:
    const Material* shown_ = nullptr;
};

// Fog distances for as long as its object is shown (the weather's rain, snow or dust).
class WeatherFog : public Component {
public:
    float fogStart = 40.0f, fogEnd = 250.0f; // m

protected:
    void onEnable() override;
};

} // namespace vd
