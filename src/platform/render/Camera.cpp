/*
 * Derives a camera's matrices and per-layer draw distances from its settings and transform, and
 * finds the main camera among those that enabling has listed.
 */
#include "platform/render/Camera.h"

#include "platform/core/GameObject.h"
#include "platform/render/EnabledSet.h"

#include <glm/gtc/matrix_transform.hpp>

namespace vd {

float Camera::cullDistanceFor(int layer) const {
    if (layer < 0 || layer >= kLayerCount) return farClipPlane;
    // A layer distance can only shorten the view: with a far plane of 1000, 1500 gives 1000 and
    // 200 stays 200.
    const float d = layerCullDistances_[static_cast<std::size_t>(layer)];
    return d > 0.0f ? std::min(d, farClipPlane) : farClipPlane;
}

glm::mat4 Camera::viewMatrix() const {
    const Transform& t = transform();
    const glm::vec3 eye = t.position();
    return glm::lookAtLH(eye, eye + t.forward(), t.up());
}

glm::mat4 Camera::projectionMatrix(float aspect, float farScale) const {
    // Keeps the far plane beyond a positive near one however small the scale: near 0.1, far 1000
    // and scale 0.0001 give 0.2.
    const float farPlane = std::max(farClipPlane * farScale, nearClipPlane * 2.0f);
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClipPlane, farPlane);
}

Camera* Camera::main() {
    Camera* best = nullptr;
    for (Camera* c : EnabledSet<Camera>::members()) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->gameObject().compareTag("MainCamera")) return c;
        // On equal depth the camera enabled earlier stays.
        if (!best || c->depth > best->depth) best = c;
    }
    return best;
}

void Camera::onEnable() { EnabledSet<Camera>::add(this); }
void Camera::onDisable() { EnabledSet<Camera>::remove(this); }

} // namespace vd
