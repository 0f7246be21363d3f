#include "platform/ui/Image.h"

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
    } else {
        painter.rect(box, c, rounding);
    }
}

} // namespace vd
