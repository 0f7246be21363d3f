#pragma once
// The base of controls the player uses: buttons, toggles, sliders. It tints its target graphic by
// state (normal, hovered, pressed, disabled) and lets scripts find and use it by its bindings.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/render/Color.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/UiTypes.h"

#include <optional>
#include <string>
#include <vector>

namespace vd {

class Selectable : public Component, public PointerHandler {
public:
    bool interactable = true;
    bool navigable = true; // false: only a pointer reaches it, never the keyboard's focus (an advertisement)
    ObjectRef<Graphic> targetGraphic; // default: the graphic on the same object
    Color normalColor{1.0f};
    Color highlightedColor{0.9f, 0.9f, 0.9f, 1.0f};
    Color pressedColor{0.72f, 0.72f, 0.72f, 1.0f};
    Color disabledColor{0.55f, 0.55f, 0.55f, 0.6f};

    // Shown (active and enabled) and interactable: a player could use it now.
    bool usable() const { return isActiveAndEnabled() && interactable; }
    // A pointer went down on it and has not been let go.
    bool isPressed() const { return pressed_; }
    virtual std::vector<BoundOperation> boundOperations() const = 0;
    // Whether `press operation [argument]` means this control.
    bool matches(const std::string& operation, const std::optional<std::string>& argument) const;
    // What a script's press or click does: `argument` is the script's, or none. Returns an error
    // text, or empty when the control acted.
    virtual std::string activate(const std::optional<std::string>& argument) = 0;

    void onPointerEnter() override { hovered_ = true; }
    void onPointerExit() override { hovered_ = false; }
    void onPointerDown(const PointerEvent&) override { pressed_ = true; }
    void onPointerUp(const PointerEvent&) override { pressed_ = false; }

protected:
    // A binding without an argument takes the script's argument as the control's new value.
    virtual bool takesValue() const { return false; }
    void awake() override;
    void lateUpdate() override;
    void onDisable() override;

private:
    bool hovered_ = false;
    bool pressed_ = false;
};

} // namespace vd
