/*
 * Picks a painter call from the image's type, fill method and sprite, and reports which areas are
 * surely covered. Radial fills pass the amount on as a pie; the other fills go through fillSpan()
 * first.
 */
#include "platform/ui/Image.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPainter.h"

#include <algorithm>

namespace vd {

void Image::setFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

// An amount of 0.3 gives 0 to 0.3 from origin 0, and 0.7 to 1 from any other. Unfilled images get
// the whole box.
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

// Canvas units times the canvas scale, so a radius of 8 at scale 1.5 is 12 pixels; without a
// canvas the scale is 1.
float Image::roundingPx() const {
    const Canvas* owner = rectTransform().canvas();
    return cornerRadius * (owner ? owner->scaleFactor() : 1.0f);
}

int Image::opaqueParts(const UiRect& box, UiRect* parts) const {
    if (sprite || type != Type::Simple || !UiPainter::paintsOpaque(drawColor())) return 0;
    const float rounding = roundingPx();
    if (rounding <= 0.0f) {
        parts[0] = box; // a plain box has no soft edge
        return 1;
    }
    constexpr float kRim = 1.0f; // px of anti-aliased edge
    int count = 0;
    // Two overlapping bands avoid the corners. A 100×40 box with rounding 10 gives 98×20 and
    // 80×38. A band with no area left is dropped, so the count may be below two.
    for (const glm::vec2 inset : {glm::vec2(kRim, rounding), glm::vec2(rounding, kRim)}) {
        const UiRect part{box.min + inset, box.max - inset};
        if (part.min.x < part.max.x && part.min.y < part.max.y) parts[count++] = part;
    }
    return count;
}

void Image::paint(UiPainter& painter, const UiRect& box) const {
    const Color c = drawColor();
    if (c.a <= 0.0f) return; // an invisible hit area: nothing to fill, and fill is what a frame pays for
    if (type == Type::Filled && fillMethod == FillMethod::Radial360) {
        // Origins count from the bottom, clockwise: bottom, right, top, left (degrees from up).
        static constexpr float kStart[4] = {180.0f, 90.0f, 0.0f, 270.0f};
        // The clamp keeps an out-of-range origin inside the table.
        painter.radial(sprite.get(), box, c, fillAmount_, kStart[std::clamp(fillOrigin, 0, 3)], fillClockwise);
        return;
    }
    const float rounding = roundingPx();
    if (type == Type::Filled) {
        glm::vec2 from, to;
        fillSpan(from, to);
        painter.imagePart(sprite.get(), box, from, to, c, rounding);
    } else if (sprite) {
        // Only this branch passes on the screen rotation.
        painter.image(*sprite, box, c, rectTransform().screenRotation());
    } else {
        painter.rect(box, c, rounding);
    }
}

} // namespace vd
