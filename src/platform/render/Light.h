#pragma once
// The sun: a directional light shining along its object's forward axis. The first enabled one
// lights the scene and, at high quality, casts shadows.
#include "platform/core/Component.h"
#include "platform/render/Color.h"

namespace vd {

class Light : public Component {
public:
    Color color = rgb(0xFFF1DC);
    float intensity = 1.0f;
    bool shadows = true;
    float shadowStrength = 0.75f; // 0..1, how dark a full shadow is

    static Light* sun();

protected:
    void onEnable() override;
    void onDisable() override;
};

} // namespace vd
