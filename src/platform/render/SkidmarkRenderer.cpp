#include "platform/render/SkidmarkRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"

namespace vd {

void SkidmarkRenderer::awake() {
    if (!strips) strips = gameObject().getComponent<SkidmarkStrips>();
    if (!material) {
        material = makeMaterial("skidmarks", Color(strips ? strips->color : glm::vec3(0.08f), 0.4f));
        material->blend = BlendMode::Transparent;
        material->castShadows = false;
        material->doubleSided = true;
    }
    gameObject().addComponent<MeshRenderer>(mesh_, material).castShadows = false;
}

void SkidmarkRenderer::lateUpdate() {
    SkidmarkStrips* s = strips.get();
    if (!s) return;
    s->rebuild(); // this frame's sections, whichever late hook runs first
    if (s->meshVersion() == shownVersion_) return;
    shownVersion_ = s->meshVersion();
    std::vector<Vertex> vertices;
    vertices.reserve(s->vertices().size());
    // The strip colour comes from the material; the vertices carry each section's opacity.
    for (const SkidmarkVertex& v : s->vertices()) vertices.push_back({v.position, v.normal, {1.0f, 1.0f, 1.0f, v.color.a}, v.uv});
    mesh_->set(std::move(vertices), s->indices());
}

} // namespace vd
