#pragma once
// The AI-car kit's skid-mark builder: tyre strips made of sections, each joined to the one before
// it, kept in a bounded ring (the oldest sections give way to new ones) and rebuilt into one
// triangle mesh late in each frame in which sections were added. The arrays are laid out for a
// renderer to upload as they are.
#include "platform/core/Component.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace vd {

struct SkidmarkVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec4 color{0.0f}; // alpha carries the section's intensity
    glm::vec2 uv{0.0f};
};

class SkidmarkStrips : public Component {
public:
    // Scene-set; capacity is fixed by the first section added.
    int maxSections = 1024;
    float markWidth = 0.28f;   // m across the strip
    float groundOffset = 0.02f; // m above the ground, so strips don't flicker into it
    glm::vec3 color{0.08f};    // tyre rubber

    // Adds a section at `point` on ground facing `normal`, with an intensity in 0..1, joined to
    // section `lastIndex` (-1, or a section the ring has dropped, starts a new strip). Returns
    // the new section's index, or -1 when nothing was added (negative intensity, bad numbers).
    int addSkidMark(glm::vec3 point, glm::vec3 normal, float intensity, int lastIndex);

    const std::vector<SkidmarkVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; } // three per triangle
    // Changes whenever the arrays are rebuilt, so a renderer knows to upload them again.
    std::uint64_t meshVersion() const { return meshVersion_; }
    int sectionsAdded() const { return added_; }

    // Rebuilds the arrays if sections were added since the last rebuild.
    void rebuild();

protected:
    void lateUpdate() override { rebuild(); }

private:
    struct Section {
        glm::vec3 position{0.0f}, normal{0.0f}, side{0.0f}; // side: unit vector across the strip
        float intensity = 0.0f;
        int lastIndex = -1;
    };
    bool alive(int index) const; // still in the ring
    Section& slot(int index) { return ring_[static_cast<std::size_t>(index % capacity_)]; }
    const Section& slot(int index) const { return ring_[static_cast<std::size_t>(index % capacity_)]; }

    std::vector<Section> ring_;
    int capacity_ = 0;
    int added_ = 0;
    bool dirty_ = false;
    std::vector<SkidmarkVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::uint64_t meshVersion_ = 0;
};

} // namespace vd
