#pragma once
// An on/off control: a click flips it; its check graphic shows while it is on, and its bound
// operations get the new state.
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace vd {

class Toggle : public Selectable {
public:
    UiEvent<bool> onValueChanged;
    ObjectRef<GameObject> graphic; // the check mark, shown while on

    bool isOn() const { return isOn_; }
    // Fires the bindings when the state changes.
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);

    void onPointerClick(const PointerEvent&) override;
    std::vector<BoundOperation> boundOperations() const override { return onValueChanged.operations(); }
    // No argument flips it; "on"/"off" (or true/false, 1/0) sets it.
    std::string activate(const std::optional<std::string>& argument) override;

protected:
    bool takesValue() const override { return true; }
    void start() override;

private:
    void showGraphic();
    bool isOn_ = false;
};

} // namespace vd
