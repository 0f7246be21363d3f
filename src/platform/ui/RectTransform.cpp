/*
 * Works out boxes on screen from the anchors, recursing up the parents until a canvas gives the
 * whole screen, then placing each box in the one above with rectIn. Nothing is cached, so a
 * changed field shows in the next call.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

namespace vd {

void RectTransform::place(glm::vec2 anchor, glm::vec2 size, glm::vec2 offset) {
    anchorMin = anchorMax = anchor;
    sizeDelta = size;
    anchoredPosition = offset;
}

// The size delta is negative because it adds to the full span: an inset of 10 gives -20. The
// margins come out equal only with the pivot at 0.5.
void RectTransform::stretch(float inset) {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    sizeDelta = glm::vec2(-2.0f * inset);
    anchoredPosition = {0.0f, 0.0f};
}

Canvas* RectTransform::canvas() const { return gameObject().getComponentInParent<Canvas>(); }

UiRect RectTransform::screenRect() const {
    const glm::vec2 screen = Canvas::screenSize();
    if (gameObject().getComponent<Canvas>()) return {{0.0f, 0.0f}, screen};
    const Transform* parent = transform().parent();
    const RectTransform* parentRect = parent ? parent->gameObject().getComponent<RectTransform>() : nullptr;
    const UiRect outer = parentRect ? parentRect->screenRect() : UiRect{{0.0f, 0.0f}, screen};
    const Canvas* owner = canvas();
    return rectIn(outer, owner ? owner->scaleFactor(screen) : 1.0f);
}

// In a parent 200 px wide, with both anchors at 0.5, size 100 and scale 1, the box spans 50 to 150
// for a pivot of 0.5 and 100 to 200 for a pivot of 0.
UiRect RectTransform::rectIn(const UiRect& outer, float scale) const {
    const glm::vec2 spanMin = outer.min + outer.size() * anchorMin;
    const glm::vec2 spanMax = outer.min + outer.size() * anchorMax;
    const glm::vec2 localScale(transform().localScale());
    const glm::vec2 size = ((spanMax - spanMin) + sizeDelta * scale) * localScale;
    const glm::vec2 pivotAt = spanMin + (spanMax - spanMin) * pivot + anchoredPosition * scale;
    return {pivotAt - size * pivot, pivotAt + size * (glm::vec2(1.0f) - pivot)};
}

float RectTransform::screenRotation() const { return transform().eulerAngles().z; }

} // namespace vd
