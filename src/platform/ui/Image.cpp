#include "platform/ui/Image.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPainter.h"

#include <algorithm>

namespace vd {

void Image::setFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::fillSpan(glm::vec2& from, glm::vec2& to) const {
    from = {0.0f, 0.0f};
    to = {1.0f, 1.0f};
    if (type != Type::Filled) return;
    const int axis = fillMethod == FillMethod::Vertical ? 1 : 0;
    if (fillOrigin == 0)
        to[axis] = fillAmount_;
    else
        from[axis] = 1.0f - fillAmount_;
}

std::optional<UiRect> Image::opaqueMiddle() const {
    if (!gameObject().activeInHierarchy() || !enabled() || sprite || type != Type::Simple || drawColor().a < 1.0f) return {};
    const Canvas* owner = rectTransform().canvas();
    // Clear of the rounded corners and of the anti-aliased edge.
    const float inset = std::max(cornerRadius * (owner ? owner->scaleFactor() : 1.0f), 1.0f);
    const UiRect r = rectTransform().screenRect();
    const UiRect middle{r.min + glm::vec2(inset), r.max - glm::vec2(inset)};
    if (middle.min.x >= middle.max.x || middle.min.y >= middle.max.y) return {};
    return middle;
}

void Image::paint(UiPainter& painter, const UiRect& box) const {
    const Color c = drawColor();
    if (c.a <= 0.0f) return; // an invisible hit area: nothing to fill, and fill is what a frame pays for
    if (type == Type::Filled && fillMethod == FillMethod::Radial360) {
        // Origins count from the bottom, clockwise: bottom, right, top, left (degrees from up).
        static constexpr float kStart[4] = {180.0f, 90.0f, 0.0f, 270.0f};
        painter.radial(sprite.get(), box, c, fillAmount_, kStart[std::clamp(fillOrigin, 0, 3)], fillClockwise);
        return;
    }
    const Canvas* owner = rectTransform().canvas();
    const float rounding = cornerRadius * (owner ? owner->scaleFactor() : 1.0f);
    if (type == Type::Filled) {
        glm::vec2 from, to;
        fillSpan(from, to);
        painter.imagePart(sprite.get(), box, from, to, c, rounding);
    } else if (sprite) {
        painter.image(*sprite, box, c, rectTransform().screenRotation());
    } else if (const std::optional<UiRect> hole = coveredBy && rounding == 0.0f ? coveredBy->opaqueMiddle() : std::nullopt) {
        // The four bands round the hidden middle.
        const glm::vec2 lo = glm::clamp(hole->min, box.min, box.max), hi = glm::clamp(hole->max, box.min, box.max);
        painter.rect({{box.min.x, hi.y}, box.max}, c);
        painter.rect({box.min, {box.max.x, lo.y}}, c);
        painter.rect({{box.min.x, lo.y}, {lo.x, hi.y}}, c);
        painter.rect({{hi.x, lo.y}, {box.max.x, hi.y}}, c);
    } else {
        painter.rect(box, c, rounding);
    }
}

} // namespace vd
