#pragma once
// Keeps the rain (or snow) box over the camera: above it and a little ahead, turned with the
// camera's heading only.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"

namespace vd {

class SnowController : public Component {
public:
    ObjectRef<GameObject> Camera;
    ObjectRef<GameObject> RainFallParticleSystem;
    float RainHeight = 25.0f;        // m above the camera
    float RainForwardOffset = -7.0f; // m along the box's own forward

protected:
    void update() override;
};

} // namespace vd
