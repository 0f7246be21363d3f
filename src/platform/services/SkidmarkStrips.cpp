/*
 * Collects skid sections in a ring and turns neighbouring pairs into quads. Section indices keep
 * growing and slot() wraps them into the ring, so an old index stays meaningful until its slot is
 * reused. addSkidMark() only marks the mesh dirty; rebuild() does the work once, however many
 * sections came in.
 */
#include "platform/services/SkidmarkStrips.h"

#include <algorithm>
#include <cmath>

namespace vd {
namespace {

bool finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
constexpr float kTiny = 1e-8f;

} // namespace

// With capacity 4 and 6 sections added, indices 2 to 5 are alive.
bool SkidmarkStrips::alive(int index) const { return index >= 0 && index < added_ && added_ - index <= capacity_; }

int SkidmarkStrips::addSkidMark(glm::vec3 point, glm::vec3 normal, float intensity, int lastIndex) {
    // The negated comparison also turns away a NaN intensity, which `intensity < 0` would let
    // through.
    if (!(intensity >= 0.0f) || !finite(point) || !finite(normal) || glm::dot(normal, normal) < kTiny) return -1;
    if (capacity_ == 0) {
        capacity_ = std::max(maxSections, 2);
        ring_.resize(static_cast<std::size_t>(capacity_));
    }
    // The new section takes the oldest slot; a predecessor in that very slot is gone with it.
    const int index = added_;
    // Stricter than alive() by one: at capacity 4, new section 6 overwrites slot 2, so section 2
    // can't be its predecessor.
    const bool joined = alive(lastIndex) && index - lastIndex < capacity_;

    Section& s = slot(index);
    s.normal = glm::normalize(normal);
    s.position = point + s.normal * groundOffset;
    s.intensity = std::min(intensity, 1.0f);
    s.lastIndex = joined ? lastIndex : -1;
    s.side = glm::vec3(0.0f);
    if (joined) {
        Section& last = slot(lastIndex);
        const glm::vec3 across = glm::cross(s.position - last.position, s.normal);
        // Standing still gives no direction: keep the strip's last one. A section that had none
        // yet (a strip's first, or one laid without moving) lines up with this one.
        s.side = glm::dot(across, across) > kTiny ? glm::normalize(across) : last.side;
        if (glm::dot(last.side, last.side) < kTiny) last.side = s.side;
    }
    ++added_;
    dirty_ = true;
    return index;
}

void SkidmarkStrips::rebuild() {
    if (!dirty_) return;
    dirty_ = false;
    ++meshVersion_;
    vertices_.clear();
    indices_.clear();
    const float half = markWidth * 0.5f;
    for (int i = std::max(0, added_ - capacity_); i < added_; ++i) {
        const Section& s = slot(i);
        // A strip's first section makes no quad of its own; it serves as the near edge of the next
        // one's.
        if (s.lastIndex < 0 || !alive(s.lastIndex) || glm::dot(s.side, s.side) < kTiny) continue;
        const Section& last = slot(s.lastIndex);
        const glm::vec3 lastSide = glm::dot(last.side, last.side) > kTiny ? last.side : s.side;
        const auto base = static_cast<std::uint32_t>(vertices_.size());
        // Index parity alternates v, so sections 4, 5, 6 get 0, 1, 0 and adjoining quads agree on
        // their shared edge.
        const float v0 = static_cast<float>(s.lastIndex % 2), v1 = static_cast<float>(i % 2);
        const glm::vec3 rgb = color;
        vertices_.push_back({last.position + lastSide * half, last.normal, {rgb, last.intensity}, {0.0f, v0}});
        vertices_.push_back({last.position - lastSide * half, last.normal, {rgb, last.intensity}, {1.0f, v0}});
        vertices_.push_back({s.position + s.side * half, s.normal, {rgb, s.intensity}, {0.0f, v1}});
        vertices_.push_back({s.position - s.side * half, s.normal, {rgb, s.intensity}, {1.0f, v1}});
        indices_.insert(indices_.end(), {base, base + 2, base + 1, base + 2, base + 3, base + 1});
    }
}

} // namespace vd
