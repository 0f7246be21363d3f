/*
 * Asks for the video with false, which marks it as one for coins and not for a level.
 */
#include "menu/FreeGoldPopup.h"

#include "menu/AdsHooks.h"

namespace vd {

void FreeGoldPopup::WatchVideo() { menu::showRewardedVideo(false); }

} // namespace vd
