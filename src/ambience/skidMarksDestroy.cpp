#include "ambience/skidMarksDestroy.h"

#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"

namespace vd {

void skidMarksDestroy::start() {
    if (auto* renderer = gameObject().getComponentInChildren<MeshRenderer>(); renderer && renderer->material) {
        // Marks share the template's material; each fades a copy of its own.
        skidMat = std::make_shared<Material>(*renderer->material);
        renderer->material = skidMat;
    }
    destroy(&gameObject(), static_cast<float>(destoryThisTime));
}

void skidMarksDestroy::update() {
    if (skidMat) skidMat->color.a -= alphaFade;
}

} // namespace vd
