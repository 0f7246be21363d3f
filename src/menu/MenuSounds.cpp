/*
 * Chooses the cue for a popup that opens or closes, called by MainMenuManager from showSubMenu and
 * CloseSubMenu.
 */
#include "menu/MenuSounds.h"

#include "platform/audio/SoundCues.h"

namespace vd::menu {

void popupShown(SubMenuNames popup) {
    switch (popup) {
    case SubMenuNames::LOADING: return;
    case SubMenuNames::CONGRATS_POPUP:
    case SubMenuNames::LEVEL_UP: SoundCues::play(SoundCue::Reward); return;
    default: SoundCues::play(SoundCue::PopupOpen); return;
    }
}

void popupClosed(SubMenuNames popup) {
    // Reward popups have no closing cue of their own and use the common one.
    if (popup != SubMenuNames::LOADING) SoundCues::play(SoundCue::PopupClose);
}

} // namespace vd::menu
