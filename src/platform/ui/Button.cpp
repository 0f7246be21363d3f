/*
 * Pointer clicks and activate() share click(); activate() returns a reason when refused, otherwise
 * an empty string.
 */
#include "platform/ui/Button.h"

namespace vd {

void Button::click() {
    if (usable()) onClick.invoke();
}


std::string Button::activate(const std::optional<std::string>&) {
    if (!usable()) return "the button is not interactable";
    click();
    return {};
}

} // namespace vd
