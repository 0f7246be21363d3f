#pragma once
// A view into the scene: perspective with a vertical field of view, near and far planes, and a
// culling distance per object layer (0 = the far plane), so that small scenery stops drawing
// sooner than the track. Every enabled camera draws, in order of depth.
#include "platform/core/Component.h"
#include "platform/render/Color.h"

#include <array>
#include <glm/glm.hpp>

namespace vd {

class Camera : public Component {
public:
    static constexpr int kLayerCount = 32;

    float fieldOfView = 60.0f;    // degrees, vertical
    float nearClipPlane = 0.1f;   // m
    float farClipPlane = 1000.0f; // m
    float depth = 0.0f;           // draw order: lower first
    Color backgroundColor = rgb(0x314D79); // when no sky material is set

    const std::array<float, kLayerCount>& layerCullDistances() const { return layerCullDistances_; }
    void setLayerCullDistances(const std::array<float, kLayerCount>& distances) { layerCullDistances_ = distances; }
    // How far objects on `layer` draw, before the quality level's draw-distance scale (m).
    float cullDistanceFor(int layer) const;

    glm::mat4 viewMatrix() const;
    // `farScale` shortens the far plane (the quality level's draw distance).
    glm::mat4 projectionMatrix(float aspect, float farScale = 1.0f) const;

    // The camera tagged "MainCamera", else the enabled camera of greatest depth, or nullptr.
    static Camera* main();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    std::array<float, kLayerCount> layerCullDistances_{};
};

} // namespace vd
