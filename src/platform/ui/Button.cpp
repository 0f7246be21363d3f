#include "platform/ui/Button.h"

#include "platform/audio/SoundCues.h"

namespace vd {

// Every button the player uses clicks, wherever it is and whatever it does.
void Button::click() {
    if (!usable()) return;
    SoundCues::play(SoundCue::Click);
    onClick.invoke();
}

std::string Button::activate(const std::optional<std::string>&) {
    if (!usable()) return "the button is not interactable";
    click();
    return {};
}

} // namespace vd
