/*
 * Pointer events only set flags here, and lateUpdate turns them into a tint.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"

namespace vd {

bool Selectable::matches(const std::string& operation, const std::optional<std::string>& argument) const {
    for (const BoundOperation& b : boundOperations()) {
        if (b.operation != operation) continue;
        // With no script argument the operation's name alone decides.
        if (!argument || b.argument == *argument || (b.argument.empty() && takesValue())) return true;
    }
    return false;
}

void Selectable::awake() {
    if (!targetGraphic) targetGraphic = gameObject().getComponent<Graphic>();
}

void Selectable::lateUpdate() {
    Graphic* graphic = targetGraphic.get();
    if (!graphic) return;
    // Disabled outranks pressed, and pressed outranks hovered.
    graphic->setTint(!interactable ? disabledColor : pressed_ ? pressedColor : hovered_ ? highlightedColor : normalColor);
}

void Selectable::onDisable() {
    // The exit or up event may not arrive while disabled, and a stale flag would tint the control
    // when it returns.
    hovered_ = pressed_ = false;
    if (Graphic* graphic = targetGraphic.get()) graphic->setTint(interactable ? normalColor : disabledColor);
}

} // namespace vd
