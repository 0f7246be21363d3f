/*
 * Computes the offset from total time, so skipped frames cause no drift.
 */
#include "ambience/UVScroll.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace vd {

void UVScroll::update() {
    MeshRenderer* renderer = renderer_.of(&gameObject());
    if (!renderer || !renderer->material) return;
    const auto t = static_cast<float>(Time::time());
    // Written to the material itself, so whatever shares it scrolls too.
    renderer->material->mainTextureOffset = {t * scrollSpeed_X, t * scrollSpeed_Y};
}

} // namespace vd
