#pragma once
// A value between a minimum and a maximum, set by pressing or dragging along it. Its fill and
// handle boxes follow the value; its bound operations get each new value.
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace vd {

class Slider : public Selectable {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    UiEvent<float> onValueChanged;
    ObjectRef<RectTransform> fillRect;   // stretched from the left to the value
    ObjectRef<RectTransform> handleRect; // placed at the value

    float value() const { return value_; }
    // Clamped (and rounded for whole numbers); fires the bindings when it changes.
    void setValue(float value);
    void setValueWithoutNotify(float value);
    float normalizedValue() const;

    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    std::vector<BoundOperation> boundOperations() const override { return onValueChanged.operations(); }
    // Sets the value given as a number.
    std::string activate(const std::optional<std::string>& argument) override;

protected:
    bool takesValue() const override { return true; }
    void lateUpdate() override;

private:
    float constrain(float value) const;
    void setFromPointer(glm::vec2 position);
    float value_ = 0.0f;
};

} // namespace vd
