/*
 * Hands the camera one table of cull distances at start, indexed by layer number; an object
 * without a Camera is left alone.
 */
#include "ambience/LayerCullingScript.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

namespace vd {

void LayerCullingScript::start() {
    std::array<float, Camera::kLayerCount> distances{}; // 0: the camera's far plane
    distances[kFarSceneryLayer] = 120.0f;
    distances[kMidSceneryLayer] = 80.0f;
    distances[kNearSceneryLayer] = 60.0f;
    if (Camera* camera = gameObject().getComponent<Camera>()) camera->setLayerCullDistances(distances);
}

} // namespace vd
