#pragma once
// An axis-aligned rectangle of screen pixels, and cutting one round holes: the UI lays its boxes
// out in these, and the renderer leaves out of the 3D image what the UI will paint over.
#include <glm/glm.hpp>

#include <span>
#include <vector>

namespace vd {

struct ScreenRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    bool contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    ScreenRect clippedTo(const ScreenRect& to) const { return {glm::max(min, to.min), glm::min(max, to.max)}; }
};

// `area` without the holes, as rectangles that tile it edge to edge: slabs between the holes'
// upper and lower edges, each slab's pieces joined to equal ones right above them.
std::vector<ScreenRect> areaAroundHoles(const ScreenRect& area, std::span<const ScreenRect> holes);

} // namespace vd
