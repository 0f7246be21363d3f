/*
 * Ensures a RectTransform: rectTransform() adds one when it is absent, and awake() calls it for
 * that effect.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace vd {

RectTransform& Graphic::rectTransform() const {
    RectTransform* rect = gameObject().getComponent<RectTransform>();
    return rect ? *rect : gameObject().addComponent<RectTransform>();
}

void Graphic::awake() { rectTransform(); }

} // namespace vd
