#pragma once
// The car kit's on-screen controls as widgets: they turn pointer events over their object into the
// kit's own press/release and drag calls (the values live in the kit's components) and show the
// state — a held button darkens, the wheel image turns with the wheel.
#include "platform/core/Component.h"
#include "platform/core/ComponentLookup.h"
#include "platform/core/ObjectRef.h"
#include "platform/services/CarKitSteeringWheel.h"
#include "platform/services/CarKitTouchButton.h"
#include "platform/ui/UiTypes.h"

namespace vd {

class Graphic;

class TouchButtonWidget : public Component, public PointerHandler {
public:
    ObjectRef<CarKitTouchButton> button; // default: the one on the same object

    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;

protected:
    void awake() override;
    void lateUpdate() override;

private:
    ComponentLookup<Graphic> graphic_; // the image it tints, kept between frames
};

class SteeringWheelWidget : public Component, public PointerHandler {
public:
    ObjectRef<CarKitSteeringWheel> wheel; // default: the one on the same object

    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;

protected:
    void awake() override;
    void lateUpdate() override;

private:
    glm::vec2 fromCentre(const PointerEvent& e) const;
};

} // namespace vd
