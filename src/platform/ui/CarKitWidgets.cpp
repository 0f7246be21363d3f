/*
 * Forwards pointer events to the car kit's button and wheel, then reads their state back in
 * lateUpdate() to show it. The widgets keep no pressed flag or angle themselves, so the picture
 * follows the kit component even when something else changes it.
 */
#include "platform/ui/CarKitWidgets.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace vd {

void TouchButtonWidget::awake() {
    // A reference set beforehand is kept; the same object is only the fallback.
    if (!button) button = gameObject().getComponent<CarKitTouchButton>();
}

void TouchButtonWidget::onPointerDown(const PointerEvent&) {
    if (CarKitTouchButton* b = button.get()) b->press();
}

void TouchButtonWidget::onPointerUp(const PointerEvent&) {
    if (CarKitTouchButton* b = button.get()) b->release();
}

void TouchButtonWidget::lateUpdate() {
    const CarKitTouchButton* b = button.get();
    // Set every frame, so the white tint restores the image after release or when no button is
    // found.
    if (Graphic* g = graphic_.of(&gameObject()))
        g->setTint(b && b->pressing() ? Color(0.7f, 0.7f, 0.7f, 1.0f) : Color(1.0f));
}

void SteeringWheelWidget::awake() {
    if (!wheel) wheel = gameObject().getComponent<CarKitSteeringWheel>();
}

// The offset is in screen pixels from the middle of the wheel's box, or zero without a
// RectTransform.
glm::vec2 SteeringWheelWidget::fromCentre(const PointerEvent& e) const {
    const RectTransform* rect = gameObject().getComponent<RectTransform>();
    return rect ? e.position - rect->screenRect().center() : glm::vec2(0.0f);
}

void SteeringWheelWidget::onPointerDown(const PointerEvent& e) {
    if (CarKitSteeringWheel* w = wheel.get()) w->press(fromCentre(e));
}

void SteeringWheelWidget::onDrag(const PointerEvent& e) {
    if (CarKitSteeringWheel* w = wheel.get()) w->drag(fromCentre(e));
}

void SteeringWheelWidget::onPointerUp(const PointerEvent&) {
    if (CarKitSteeringWheel* w = wheel.get()) w->release();
}

void SteeringWheelWidget::lateUpdate() {
    // The kit counts clockwise as positive; screen rotation counts the other way.
    if (const CarKitSteeringWheel* w = wheel.get()) transform().setLocalEulerAngles({0.0f, 0.0f, -w->angle()});
}

} // namespace vd
