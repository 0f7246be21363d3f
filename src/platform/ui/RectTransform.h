#pragma once
// A UI element's box, laid out inside its parent's box: anchors (fractions of the parent, 0..1
// from the bottom left), a pivot (fraction of its own box), an anchored position (canvas units,
// from the anchors' reference point to the pivot) and a size delta (canvas units added to the
// anchors' span). The object's local scale scales the box about the pivot, and its z rotation
// turns what it draws (the steering wheel).
#include "platform/core/Component.h"
#include "platform/ui/UiTypes.h"

namespace vd {

class Canvas;

class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f}; // canvas units
    glm::vec2 sizeDelta{100.0f};      // canvas units

    // Convenience: anchors at one point of the parent, a fixed size and an offset.
    void place(glm::vec2 anchor, glm::vec2 size, glm::vec2 offset = {0.0f, 0.0f});
    // Anchors stretched over the whole parent, inset by `inset` canvas units on every side.
    void stretch(float inset = 0.0f);

    // The box on screen (px), through every parent up to the canvas.
    UiRect screenRect() const;
    // The box inside a parent box, at `scale` pixels per canvas unit.
    UiRect rectIn(const UiRect& parent, float scale) const;
    // The canvas this element belongs to (itself or a parent), or nullptr.
    Canvas* canvas() const;
    // Degrees, counter-clockwise on screen.
    float screenRotation() const;
};

} // namespace vd
