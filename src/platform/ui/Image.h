#pragma once
// A coloured box or sprite. Filled images show only a part, by `fillAmount` (0..1): from one side
// horizontally or vertically, or as a pie (radial) — health bars, timers, loading rings.
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"


namespace vd {

class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    SpritePtr sprite;          // none: a plain box in the colour
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    float cornerRadius = 0.0f; // canvas units, for plain boxes

    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount); // clamped to 0..1

    // The part of the box the fill covers, as fractions of it (horizontal and vertical fills).
    void fillSpan(glm::vec2& from, glm::vec2& to) const;

    void paint(UiPainter& painter, const UiRect& box) const override;
    // An opaque plain box: the box less its rounded corners across and down, inside its
    // anti-aliased edge.
    int opaqueParts(const UiRect& box, UiRect* parts) const override;

private:
    float roundingPx() const; // the corner radius on screen
    float fillAmount_ = 1.0f;
};

} // namespace vd
