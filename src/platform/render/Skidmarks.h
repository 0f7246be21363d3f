#pragma once
// Continuous tyre marks drawn as one strip mesh: wheels add sections at their ground contact,
// each joined to the wheel's previous section, in a bounded ring (the oldest marks give way). The
// mesh is rebuilt late in a frame in which sections were added. Put one on an object at the
// world origin; its renderer draws the marks in world space.
#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

#include <glm/glm.hpp>
#include <vector>

namespace vd {

class MeshRenderer;

class Skidmarks : public Component {
public:
    static constexpr int kNoSection = -1;

    int maxMarks = 1024;       // sections kept
    float markWidth = 0.09f;   // m, a BMX tyre's track
    float groundOffset = 0.02f; // m above the surface, against z-fighting
    float minDistance = 0.05f; // m between joined sections; closer ones are skipped
    MaterialPtr material;      // default: translucent dark rubber

    // Adds a section at `position` on a surface with `normal`, with `intensity` 0..1 (opacity),
    // joined to section `lastIndex` (kNoSection starts a new strip). Returns the new section's
    // index — or `lastIndex` when the point is too close to it to be worth a section.
    int addSkidMark(glm::vec3 position, glm::vec3 normal, float intensity, int lastIndex);
    int sectionCount() const { return static_cast<int>(sections_.size()); }
    const Mesh& mesh() const { return *mesh_; }

protected:
    void awake() override;
    void lateUpdate() override;

private:
    struct Section {
        glm::vec3 position, normal, left, right;
        float intensity;
        int previous;          // kNoSection: the strip starts here
        unsigned generation;   // which lap of the ring wrote it
    };
    void rebuild();

    std::vector<Section> sections_;
    int next_ = 0;
    unsigned lap_ = 0;
    bool dirty_ = false;
    MeshPtr mesh_ = std::make_shared<Mesh>("skidmarks");
};

} // namespace vd
