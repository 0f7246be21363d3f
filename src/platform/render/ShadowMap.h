#pragma once
// The sun's depth image for shadows: an orthographic view along the light, centred a little ahead
// of the camera and snapped to whole texels so that shadow edges do not crawl as the camera moves.
// Internal to the renderer.
#include <cstdint>
#include <glm/glm.hpp>

namespace vd::gl {

class ShadowMap {
public:
    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    void ensure(int size);
    // Fits the light's view around `focus`; returns the matrix that maps world to shadow clip space.
    glm::mat4 fit(glm::vec3 focus, glm::vec3 sunDirection, float radius);
    void bindForWriting() const;
    std::uint32_t texture() const { return texture_; }
    int size() const { return size_; }

private:
    std::uint32_t fbo_ = 0, texture_ = 0;
    int size_ = 0;
    std::uint32_t generation_ = 0;
};

} // namespace vd::gl
