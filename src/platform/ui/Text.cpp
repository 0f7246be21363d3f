/*
 * Packs the label's fields into a TextStyle, with the font size scaled from canvas units to
 * pixels, and hands it to the painter; empty text draws nothing.
 */
#include "platform/ui/Text.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace vd {

void Text::paint(UiPainter& painter, const UiRect& box) const {
    if (text.empty()) return;
    const Canvas* owner = rectTransform().canvas();
    TextStyle style;
    style.size = fontSize * (owner ? owner->scaleFactor() : 1.0f);
    style.color = drawColor();
    style.anchor = alignment;
    style.font = font;
    style.shadow = shadow;
    painter.text(text, box, style);
}

} // namespace vd
