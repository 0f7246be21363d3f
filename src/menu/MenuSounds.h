#pragma once
// The menu's popups as a player hears them: a soft tone as one opens and another as it closes,
// a reward's fanfare for the popups that give something. The loading overlay is silent.
#include "profile/MConstants.h"

namespace vd::menu {

void popupShown(SubMenuNames popup);
void popupClosed(SubMenuNames popup);

} // namespace vd::menu
