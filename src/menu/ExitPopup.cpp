/*
 * Deactivates the object this component sits on, and with it that object's children.
 */
#include "menu/ExitPopup.h"

#include "platform/core/GameObject.h"

namespace vd {

void ExitPopup::Stay() { gameObject().setActive(false); }

} // namespace vd
