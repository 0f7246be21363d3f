/*
 * Supplies a world-space culling sphere and keeps the renderer in its EnabledSet while enabled.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/render/EnabledSet.h"

namespace vd {

glm::vec4 MeshRenderer::worldBoundingSphere() const {
    if (!mesh) return {transform().position(), 0.0f};
    const Bounds& b = mesh->bounds();
    const Transform& t = transform();
    const glm::vec3 scale = glm::abs(t.lossyScale());
    // Half the scaled diagonal reaches the corners: extents (1, 2, 2) at scale 2 give 6.
    const float radius = glm::length(b.extents() * scale);
    return {t.transformPoint(b.center()), radius};
}

void MeshRenderer::onEnable() { EnabledSet<MeshRenderer>::add(this); }
void MeshRenderer::onDisable() { EnabledSet<MeshRenderer>::remove(this); }

} // namespace vd
