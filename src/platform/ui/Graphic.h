#pragma once
// Something a UI element draws: a colour, whether it catches pointers, and how it paints itself in
// its box. Selectables tint it to show hover, press and disabled states.
#include "platform/core/Component.h"
#include "platform/render/Color.h"
#include "platform/ui/UiTypes.h"

namespace vd {

class RectTransform;
class UiPainter;

class Graphic : public Component {
public:
    Color color{1.0f};
    bool raycastTarget = true;

    RectTransform& rectTransform() const;
    // The colour drawn: the graphic's own, times its selectable's state tint.
    Color drawColor() const { return color * tint_; }
    void setTint(Color tint) { tint_ = tint; }

    virtual void paint(UiPainter& painter, const UiRect& box) const = 0;
    // Writes up to two screen boxes inside which this graphic, painted in `box`, makes every pixel
    // opaque, and returns how many (none when it may show what lies below anywhere).
    virtual int opaqueParts(const UiRect& /*box*/, UiRect* /*parts*/) const { return 0; }

protected:
    void awake() override;

private:
    Color tint_{1.0f};
};

} // namespace vd
