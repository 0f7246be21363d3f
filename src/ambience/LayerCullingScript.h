#pragma once
// Shorter drawing distances for small scenery on the camera of its object: layer 14 stops at
// 120 m, layer 16 at 80 m and layer 21 at 60 m; every other layer keeps the far plane.
#include "platform/core/Component.h"

namespace vd {

class LayerCullingScript : public Component {
public:
    static constexpr int kFarSceneryLayer = 14, kMidSceneryLayer = 16, kNearSceneryLayer = 21;

protected:
    void start() override;
};

} // namespace vd
