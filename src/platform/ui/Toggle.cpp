/*
 * Keeps one on/off state and the visibility of its check object in step. Clicks and scripts both
 * go through setIsOn, which updates state and check before calling the bindings, so these see the
 * new state.
 */
#include "platform/ui/Toggle.h"

#include "platform/audio/SoundCues.h"
#include "platform/core/GameObject.h"

namespace vd {

// Applies the state set up before the start to the check object.
void Toggle::start() { showGraphic(); }

void Toggle::showGraphic() {
    if (GameObject* check = graphic.get()) check->setActive(isOn_);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    isOn_ = on;
    showGraphic();
}

void Toggle::setIsOn(bool on) {
    // Setting the current state again, such as a script's "on" while on, succeeds without calling
    // the bindings.
    if (on == isOn_) return;
    setIsOnWithoutNotify(on);
    onValueChanged.invoke(on);
}

void Toggle::onPointerClick(const PointerEvent&) {
    if (!usable()) return;
    SoundCues::play(SoundCue::Click);
    setIsOn(!isOn_);
}

std::string Toggle::activate(const std::optional<std::string>& argument) {
    if (!usable()) return "the toggle is not interactable";
    SoundCues::play(SoundCue::Click);
    if (!argument) {
        setIsOn(!isOn_);
        return {};
    }
    const std::string& a = *argument;
    if (a == "on" || a == "true" || a == "1")
        setIsOn(true);
    else if (a == "off" || a == "false" || a == "0")
        setIsOn(false);
    else
        return "a toggle takes on or off, not '" + a + "'";
    return {};
}

} // namespace vd
