#pragma once
// The lit and unlit surface programs, one compiled variant per kind of surface. Software GL runs
// both sides of every branch, even one on a uniform, so lighting, texture, shadow, sheen and fog
// are chosen when a variant compiles, not per pixel; so is whether normal and colour vary across
// a triangle. Variants compile on first use. Internal to
// the renderer.
#include "platform/render/GlProgram.h"

#include <array>
#include <glm/glm.hpp>
#include <memory>

namespace vd::gl {

struct SurfaceVariant {
    bool lit = false;      // sun and ambient light (else colour and texture only)
    bool textured = false; // samples the material's texture (else white)
    bool shadows = false;  // lit surfaces only: looks the sun's shadow map up
    bool specular = false; // lit surfaces only: the sun's sheen
    int fogMode = 0;       // 0 off, 1 linear, 2 exponential, 3 exponential squared
    bool flatFaces = false; // normal, colour and light taken once per triangle (Mesh::flatFaces)

    static constexpr int kCount = 128;
    int index() const {
        return int(lit) | int(textured) << 1 | int(shadows) << 2 | int(specular) << 3 | fogMode << 4 | int(flatFaces) << 6;
    }
};

// What every surface of a camera's view shares.
struct SurfaceFrame {
    glm::mat4 viewProjection{1.0f};
    glm::mat4 lightViewProjection{1.0f};
    glm::vec3 cameraPosition{0.0f};
    glm::vec3 sunDirection{0.0f, -1.0f, 0.0f}; // the way the light travels
    glm::vec3 sunColor{0.0f};
    glm::vec3 ambientSky{0.0f}, ambientGround{0.0f};
    float shadowStrength = 0.0f;
    float shadowTexel = 0.0f; // 1 / the shadow map's size
    glm::vec3 fogColor{0.0f};
    glm::vec3 fogParams{0.0f}; // density, start, end
};

class SurfacePrograms {
public:
    // Starts a camera's view: variants used from now on get these values once.
    void beginFrame(const SurfaceFrame& frame);
    // Binds the variant's program (compiling it on first use); the material's values and
    // setModel go to it.
    const Program& use(const SurfaceVariant& variant);
    // The object's placement, for the bound variant.
    void setModel(const glm::mat4& model) const;

private:
    struct Entry {
        Program program;
        int model = -1, modelViewProjection = -1, normalMatrix = -1;
        unsigned frame = 0; // the frame whose shared values it holds
    };
    void upload(Entry& entry) const;

    std::array<std::unique_ptr<Entry>, SurfaceVariant::kCount> entries_;
    Entry* bound_ = nullptr;
    SurfaceFrame frame_;
    unsigned frameNumber_ = 0;
};

} // namespace vd::gl
