/*
 * Builds skid marks as strips of quads from sections kept in a ring of maxMarks slots. addSkidMark
 * stores a section and returns its index, which the caller passes back as lastIndex to continue
 * the strip; an index outside the list starts a new one. Additions only set a dirty flag, and
 * lateUpdate then rebuilds the whole mesh once, however many sections were added.
 */
#include "platform/render/Skidmarks.h"

#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"

#include <algorithm>

namespace vd {

void Skidmarks::awake() {
    if (!material) {
        material = makeMaterial("skidmarks", rgb(0x1A1A1A, 0.75f));
        material->blend = BlendMode::Transparent;
        material->castShadows = false;
        material->doubleSided = true;
    }
    // The renderer is given mesh_ once; later rebuilds refill that same mesh.
    MeshRenderer& renderer = gameObject().addComponent<MeshRenderer>(mesh_, material);
    renderer.castShadows = false;
}

int Skidmarks::addSkidMark(glm::vec3 position, glm::vec3 normal, float intensity, int lastIndex) {
    const bool joined = lastIndex >= 0 && lastIndex < static_cast<int>(sections_.size());
    // Too close to the last section: nothing is stored, and this call's intensity is dropped.
    if (joined && glm::distance(sections_[static_cast<std::size_t>(lastIndex)].position, position) < minDistance)
        return lastIndex;
    if (glm::length(normal) < 1e-6f) normal = {0, 1, 0};
    normal = glm::normalize(normal);
    Section s{position + normal * groundOffset, normal, {}, {}, std::clamp(intensity, 0.0f, 1.0f),
              joined ? lastIndex : kNoSection, lap_};
    if (joined) {
        // Widen across the direction of travel, in the surface's plane.
        const Section& prev = sections_[static_cast<std::size_t>(lastIndex)];
        glm::vec3 across = glm::cross(s.position - prev.position, normal);
        // Movement along the normal, or none, leaves no sideways direction, so the X axis stands
        // in.
        across = glm::length(across) > 1e-6f ? glm::normalize(across) * (markWidth * 0.5f) : glm::vec3(markWidth * 0.5f, 0, 0);
        s.left = s.position - across;
        s.right = s.position + across;
    } else {
        // A strip's first section has no direction yet, so it has no width; rebuild borrows one
        // from the section after it.
        s.left = s.right = s.position;
    }
    const int index = next_;
    if (static_cast<int>(sections_.size()) < maxMarks)
        sections_.push_back(s);
    else
        sections_[static_cast<std::size_t>(index)] = s;
    next_ = (next_ + 1) % std::max(maxMarks, 1);
    // Sections written after the wrap carry a higher lap number, by which rebuild tells old from
    // new.
    if (next_ == 0) ++lap_;
    dirty_ = true;
    return index;
}

void Skidmarks::lateUpdate() {
    if (!dirty_) return;
    rebuild();
    dirty_ = false;
}

void Skidmarks::rebuild() {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        const Section& s = sections_[i];
        if (s.previous < 0) continue;
        const Section& p = sections_[static_cast<std::size_t>(s.previous)];
        // A previous section overwritten by a newer lap of the ring no longer joins this one.
        const bool overwritten = p.generation > s.generation || (p.generation == s.generation && s.previous > static_cast<int>(i));
        if (overwritten) continue;
        const glm::vec3 pl = p.previous < 0 ? p.position - (s.right - s.position) : p.left;
        const glm::vec3 pr = p.previous < 0 ? p.position + (s.right - s.position) : p.right;
        const auto base = static_cast<std::uint32_t>(vertices.size());
        const Color shade(1.0f, 1.0f, 1.0f, s.intensity);
        // The strip's start has zero opacity, so the mark fades in over its first quad.
        vertices.push_back({pl, p.normal, withAlpha(shade, p.previous < 0 ? 0.0f : p.intensity), {0, 0}});
        vertices.push_back({pr, p.normal, withAlpha(shade, p.previous < 0 ? 0.0f : p.intensity), {1, 0}});
        vertices.push_back({s.right, s.normal, shade, {1, 1}});
        vertices.push_back({s.left, s.normal, shade, {0, 1}});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    mesh_->set(std::move(vertices), std::move(indices));
}

} // namespace vd
