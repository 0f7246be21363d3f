#pragma once
// A label: DejaVu Sans (regular or bold) at a size in canvas units, aligned in its box, wrapped
// to its width.
#include "platform/ui/Graphic.h"
#include "platform/ui/UiPainter.h"

#include <string>

namespace vd {

class Text : public Graphic {
public:
    std::string text;
    float fontSize = 28.0f; // canvas units
    TextAnchor alignment = TextAnchor::MiddleCenter;
    FontStyle font = FontStyle::Bold;
    bool shadow = false;

    Text() { raycastTarget = false; } // labels let pointers through to their button

    void paint(UiPainter& painter, const UiRect& box) const override;
};

} // namespace vd
