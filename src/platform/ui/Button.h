#pragma once
// A control that runs its bound operations when clicked (released over itself).
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace vd {

class Button : public Selectable {
public:
    UiEvent<> onClick;

    // Runs the bindings if the button is usable.
    void click();

    void onPointerClick(const PointerEvent&) override { click(); }
    std::vector<BoundOperation> boundOperations() const override { return onClick.operations(); }
    std::string activate(const std::optional<std::string>& argument) override;
};

} // namespace vd
