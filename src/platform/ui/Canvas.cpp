/*
 * Scales canvases to one shared screen size and lists them in EnabledSet while enabled.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/GameObject.h"
#include "platform/render/EnabledSet.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace vd {
namespace {
glm::vec2 g_screen{1280.0f, 720.0f};
}

// The smaller ratio wins so neither axis overflows: 1920×1200 against 1280×720 gives min(1.5,
// 1.67) = 1.5.
float Canvas::scaleFactor(glm::vec2 screen) const {
    return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
}

glm::vec2 Canvas::screenSize() { return g_screen; }
void Canvas::setScreenSize(glm::vec2 size) { g_screen = size; }

void Canvas::awake() {
    if (!gameObject().getComponent<RectTransform>()) gameObject().addComponent<RectTransform>().stretch();
}
void Canvas::onEnable() { EnabledSet<Canvas>::add(this); }
void Canvas::onDisable() { EnabledSet<Canvas>::remove(this); }

} // namespace vd
