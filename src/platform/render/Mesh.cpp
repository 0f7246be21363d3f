/*
 * Keeps a triangle mesh on the CPU and mirrors it lazily to OpenGL. Replacing the contents only
 * marks the GPU copy stale, and drawing uploads it when needed, so geometry can be set without a
 * context. The buffer names are stamped with the context generation they were made in, and names
 * from another generation are neither drawn with nor deleted.
 */
#include "platform/render/Mesh.h"

#include "platform/render/GlContext.h"

#include <cstddef>
#include <epoxy/gl.h>

namespace vd {

Mesh::~Mesh() { releaseGpu(); }

void Mesh::set(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices) {
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    // An empty mesh keeps this zero box.
    bounds_ = {};
    if (!vertices_.empty()) {
        // Starting from a real vertex keeps the origin out of the box when the mesh lies away from
        // it.
        bounds_.min = bounds_.max = vertices_.front().position;
        for (const Vertex& v : vertices_) {
            bounds_.min = glm::min(bounds_.min, v.position);
            bounds_.max = glm::max(bounds_.max, v.position);
        }
    }
    flatFaces_ = !indices_.empty() && indices_.size() % 3 == 0;
    // The scan stops at the first triangle whose corners differ. Indices are used unchecked, so
    // each must be below the vertex count.
    for (std::size_t i = 0; flatFaces_ && i < indices_.size(); i += 3) {
        const Vertex &a = vertices_[indices_[i]], &b = vertices_[indices_[i + 1]], &c = vertices_[indices_[i + 2]];
        flatFaces_ = a.normal == b.normal && a.normal == c.normal && a.color == b.color && a.color == c.color;
    }
    gpuDirty_ = true;
}

void Mesh::upload() const {
    if (gpuGeneration_ != gl::contextGeneration()) {
        vao_ = vbo_ = ebo_ = 0; // names of a context that is gone
        gpuVertexCapacity_ = gpuIndexCapacity_ = 0;
        gpuGeneration_ = gl::contextGeneration();
    }
    if (!vao_) {
        glGenVertexArrays(1, &vao_);
        glGenBuffers(1, &vbo_);
        glGenBuffers(1, &ebo_);
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        // The vertex array records this binding, so later uploads rebind only it and the array
        // buffer, which it doesn't record.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
        const auto attribute = [](GLuint index, GLint size, std::size_t offset) {
            glEnableVertexAttribArray(index);
            glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
        };
        attribute(0, 3, offsetof(Vertex, position));
        attribute(1, 3, offsetof(Vertex, normal));
        attribute(2, 4, offsetof(Vertex, color));
        attribute(3, 2, offsetof(Vertex, uv));
    } else {
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    }
    // Meshes rebuilt every frame (skid strips, particles) reuse their buffers while they fit.
    const auto vertexBytes = static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex));
    const auto indexBytes = static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint32_t));
    // Capacities count elements and never shrink within a context: after 100 vertices, a set of 60
    // overwrites the start of the same storage.
    if (vertices_.size() > gpuVertexCapacity_) {
        glBufferData(GL_ARRAY_BUFFER, vertexBytes, vertices_.data(), GL_DYNAMIC_DRAW);
        gpuVertexCapacity_ = vertices_.size();
    } else {
        glBufferSubData(GL_ARRAY_BUFFER, 0, vertexBytes, vertices_.data());
    }
    if (indices_.size() > gpuIndexCapacity_) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexBytes, indices_.data(), GL_DYNAMIC_DRAW);
        gpuIndexCapacity_ = indices_.size();
    } else {
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, indexBytes, indices_.data());
    }
    gpuDirty_ = false;
}

void Mesh::draw() const {
    if (indices_.empty()) return;
    // Both branches leave the vertex array bound for the draw call.
    if (gpuDirty_ || !vao_ || gpuGeneration_ != gl::contextGeneration())
        upload();
    else
        glBindVertexArray(vao_);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_INT, nullptr);
}

void Mesh::releaseGpu() const {
    // After a context change these numbers could belong to other objects in the new one.
    if (!vao_ || !gl::contextAlive() || gpuGeneration_ != gl::contextGeneration()) return;
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ebo_);
    glDeleteVertexArrays(1, &vao_);
    vao_ = vbo_ = ebo_ = 0;
}

} // namespace vd
