#include "race/CourseLine.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace vd {
namespace {

glm::vec3 flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }

} // namespace

CourseLine::CourseLine(std::vector<glm::vec3> points) : points_(std::move(points)), arc_{0.0f} {
    for (std::size_t i = 1; i < points_.size(); ++i) arc_.push_back(arc_.back() + glm::length(flat(points_[i] - points_[i - 1])));
}

float CourseLine::along(glm::vec3 at, int leg) const {
    const glm::vec3 a = flat(points_[static_cast<std::size_t>(leg)]);
    const glm::vec3 d = flat(points_[static_cast<std::size_t>(leg) + 1]) - a;
    const float len = glm::length(d);
    return len > 0.0f ? std::clamp(glm::dot(flat(at) - a, d / len), 0.0f, len) : 0.0f;
}

float CourseLine::distance(glm::vec3 at, int leg) const {
    const glm::vec3 a = flat(points_[static_cast<std::size_t>(leg)]);
    const glm::vec3 d = flat(points_[static_cast<std::size_t>(leg) + 1]) - a;
    const float len = glm::length(d);
    const glm::vec3 foot = len > 0.0f ? a + d / len * along(at, leg) : a;
    return glm::length(flat(at) - foot);
}

float CourseLine::progress(glm::vec3 at, int& leg) const {
    const int legs = static_cast<int>(points_.size()) - 1;
    if (legs < 1) return 0.0f;
    // The leg before, this one and the two after: a rider moves on one gate at a time, and a
    // reset takes it back to the gate it passed last.
    const int first = std::max(0, leg - 1), last = std::min(legs - 1, leg + 2);
    int nearest = std::clamp(leg, 0, legs - 1);
    for (int i = first; i <= last; ++i)
        if (distance(at, i) < distance(at, nearest) - 1e-4f || (i > nearest && distance(at, i) <= distance(at, nearest) + 1e-4f))
            nearest = i;
    leg = nearest;
    return arc_[static_cast<std::size_t>(leg)] + along(at, leg);
}

} // namespace vd
