/*
 * Builds the advertisement objects and the analytics reporter once per run, using each one's
 * static instance as the sign that it already exists.
 */
#include "ads/AdsStartup.h"

#include "ads/AdPresenter.h"
#include "ads/AdmobAds.h"
#include "ads/AdsManager.h"
#include "ads/OrvoAnalyticsScript.h"
#include "platform/core/BuildSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/services/AdServices.h"

namespace vd {

void addAdsAndAnalytics(Scene& scene) {
    const BuildSettings& ids = BuildSettings::get();
    if (!AdsManager::instance) {
        const AdServices* services = AdServices::find();
        // With no ad service found, test mode is off.
        const bool testMode = services && services->settings().testMode;
        GameObject& object = scene.createObject("AdsManager");
        object.setActive(false); // both set up before either wakes
        auto& adapter = object.addComponent<AdmobAds>();
        adapter.androidBanner = ids.bannerAdId;
        adapter.androidInterstitial = ids.interstitialAdId;
        adapter.androidVideoAd = ids.rewardedAdId;
        adapter.testDeviceId = ids.testDeviceId;
        adapter.Testmode = testMode; // the scheduler copies it too, but nothing orders the two starts
        auto& scheduler = object.addComponent<AdsManager>();
        scheduler.androidGameId = ids.videoAdGameId;
        scheduler.testMode = testMode;
        // The ids and flags above must be in place by now, because activation lets both components
        // wake and their start methods read them.
        object.setActive(true);
        addAdPresenter();
    }
    // Has its own check, so the reporter is created even when the scheduler already exists.
    if (!OrvoAnalyticsScript::instance) scene.createObject("OrvoAnalytics").addComponent<OrvoAnalyticsScript>();
}

} // namespace vd
