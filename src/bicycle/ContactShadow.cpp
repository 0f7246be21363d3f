#include "bicycle/ContactShadow.h"

#include "bicycle/BicycleTemplates.h"
#include "bicycle/RiderRagdoll.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QualitySettings.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

namespace vd {
namespace {

constexpr float kRayLift = 0.5f;  // m above the origin the ray starts, so a wheel sunk in a bump still finds the ground
constexpr float kRayReach = 8.0f; // m: higher than that the patch would be too faint to see
constexpr float kLift = 0.04f;    // m off the ground, clear of its depth at a distance

// A unit disc in the xz plane, black, darkest in the middle and clear at the rim: its alpha falls
// over two rings so the edge reads soft without a texture.
MeshPtr patchMesh() {
    static const MeshPtr mesh = [] {
        constexpr int kSegments = 20;
        constexpr float kRings[] = {0.0f, 0.55f, 1.0f};
        constexpr float kAlpha[] = {1.0f, 0.7f, 0.0f};
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
        vertices.push_back({{0.0f, 0.0f, 0.0f}, {0, 1, 0}, {0, 0, 0, kAlpha[0]}});
        for (int ring = 1; ring < 3; ++ring)
            for (int s = 0; s < kSegments; ++s) {
                const float a = glm::two_pi<float>() * static_cast<float>(s) / kSegments;
                vertices.push_back({{std::cos(a) * kRings[ring], 0.0f, std::sin(a) * kRings[ring]}, {0, 1, 0}, {0, 0, 0, kAlpha[ring]}});
            }
        const auto at = [](int ring, int s) { return static_cast<std::uint32_t>(1 + (ring - 1) * kSegments + (s % kSegments)); };
        for (int s = 0; s < kSegments; ++s) {
            indices.insert(indices.end(), {0u, at(1, s + 1), at(1, s)});
            indices.insert(indices.end(), {at(1, s), at(1, s + 1), at(2, s + 1), at(1, s), at(2, s + 1), at(2, s)});
        }
        auto m = std::make_shared<Mesh>("contact shadow");
        m->set(std::move(vertices), std::move(indices));
        return m;
    }();
    return mesh;
}

} // namespace

ContactShadow::Look ContactShadow::lookAt(float air) const {
    const float height = std::clamp(air / fadeHeight, 0.0f, 1.0f);
    return {strength * (1.0f - height), 1.0f + 0.4f * height};
}

void ContactShadow::start() {
    material_ = makeMaterial("contact shadow", Color(0.0f, 0.0f, 0.0f, strength), ShaderKind::Unlit);
    material_->blend = BlendMode::Transparent;
    material_->doubleSided = true;
    material_->castShadows = false;
    GameObject& patch = createGameObject("contact shadow", &transform());
    MeshRenderer& renderer = patch.addComponent<MeshRenderer>(patchMesh(), material_);
    renderer.castShadows = false;
    patch_ = &renderer;
}

void ContactShadow::lateUpdate() {
    MeshRenderer* patch = patch_.get();
    if (!patch || !Engine::current().rendering()) return;
    // With a shadow map the sun's own shadow does this.
    const bool wanted = !QualitySettings::current().shadows;
    RaycastHit hit;
    const glm::vec3 origin = transform().position() + glm::vec3(0.0f, kRayLift, 0.0f);
    const LayerMask ground = kDefaultRaycastLayers & ~layerBit(kBicycleLayer) & ~layerBit(RiderRagdoll::kLayer);
    const bool found = wanted && Physics::raycast(origin, {0.0f, -1.0f, 0.0f}, hit, kRayReach, ground, QueryTriggerInteraction::Ignore);
    const Look look = lookAt(hit.distance - kRayLift - restHeight);
    if (patch->enabled() != (found && look.darkness > 0.01f)) patch->setEnabled(!patch->enabled());
    if (!patch->enabled()) return;
    material_->color.a = look.darkness;
    // Flat on the ground, its long axis along the bicycle's heading.
    const glm::vec3 up = hit.normal;
    glm::vec3 forward = transform().forward() - up * glm::dot(transform().forward(), up);
    if (glm::dot(forward, forward) < 1e-6f) forward = glm::cross(transform().right(), up);
    forward = glm::normalize(forward);
    const glm::mat3 basis(glm::cross(up, forward), up, forward);
    Transform& t = patch->transform();
    t.setPositionAndRotation(hit.point + up * kLift, glm::quat_cast(basis));
    // The patch's scale is in the bicycle's own space: the bicycle is built at scale 1.
    t.setLocalScale(glm::vec3(0.5f * width, 1.0f, 0.5f * length) * look.spread);
}

} // namespace vd
