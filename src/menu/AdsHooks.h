#pragma once
// What the menu asks of the ad scheduler, which is optional to it: without one nothing is shown,
// nothing is ready and the banner is left alone.
namespace vd::menu {

bool adsInTestMode();
bool rewardedVideoReady();
// Starts a rewarded video for coins (both purpose flags false) or to unlock the next level.
void showRewardedVideo(bool toUnlockLevel);
void requestBanner();
void removeBanner();
bool menuAdDue();
void showMenuInterstitial();

} // namespace vd::menu
