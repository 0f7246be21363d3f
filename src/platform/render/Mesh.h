#pragma once
// Triangle meshes kept on the CPU and mirrored to the GPU on first draw after a change. Meshes
// are shared between renderers (a level's coins all draw one coin mesh).
#include "platform/render/Color.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace vd {

struct Vertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec4 color{1.0f}; // multiplied with the material colour: lets one mesh carry a paint scheme
    glm::vec2 uv{0.0f};
};

struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 extents() const { return (max - min) * 0.5f; }
};

class Mesh {
public:
    explicit Mesh(std::string name = "mesh") : name_(std::move(name)) {}
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    const std::string& name() const { return name_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    std::size_t triangleCount() const { return indices_.size() / 3; }
    const Bounds& bounds() const { return bounds_; }
    // Every triangle's three corners share one normal and one colour (flat-shaded props, planes):
    // the renderer then passes those once per triangle instead of interpolating them per pixel.
    bool flatFaces() const { return flatFaces_; }

    // Replaces the contents; the GPU copy follows on the next draw.
    void set(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);
    void clear() { set({}, {}); }

    // Draws the mesh with the bound shader (GL context required).
    void draw() const;

private:
    void upload() const;
    void releaseGpu() const;

    std::string name_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    Bounds bounds_;
    bool flatFaces_ = false;
    mutable std::uint32_t vao_ = 0, vbo_ = 0, ebo_ = 0;
    mutable std::size_t gpuIndexCapacity_ = 0, gpuVertexCapacity_ = 0;
    mutable std::uint32_t gpuGeneration_ = 0;
    mutable bool gpuDirty_ = true;
};

using MeshPtr = std::shared_ptr<Mesh>;

} // namespace vd
