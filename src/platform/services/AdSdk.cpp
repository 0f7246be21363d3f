/*
 * Carries the ad objects' loads and shows to the running AdServices and turns the results into
 * their events. A load sets the loaded flag, which a full-screen show needs and uses up, while a
 * banner combines it with its wish to be shown. Objects must be owned by a shared_ptr, because
 * callbacks reach them through weak or shared references to themselves.
 */
#include "platform/services/AdSdk.h"

#include "platform/core/Log.h"

namespace vd {
namespace {

AdServices* services(const char* what) {
    AdServices* ads = AdServices::find();
    if (!ads) Log::warning("ad SDK: no ad service is running; ", what, " does nothing");
    return ads;
}

} // namespace

void AdUnit::raise(const std::function<void()>& event) const {
    // An event nobody handles is not queued, and without a running service the event is dropped.
    if (!event) return;
    if (AdServices* ads = AdServices::find()) ads->sdkThread().raise(event);
}

void AdUnit::startLoad(std::string adUnitId, AdRequest request) {
    AdServices* ads = services("a load");
    if (!ads) return;
    // The id came by value because LoadAd may pass adUnitId_ itself; the copy is moved back here.
    adUnitId_ = std::move(adUnitId);
    request_ = std::move(request);
    loaded_ = false;
    // Held weakly, so a pending load does not keep a dropped ad alive; its answer is then ignored.
    std::weak_ptr<AdUnit> self = weak_from_this();
    ads->load(AdNetwork::AdSdk, self, [self](bool filled, const std::string& message) {
        const auto unit = self.lock();
        if (!unit) return;
        unit->loaded_ = filled;
        if (filled) {
            // Runs before OnAdLoaded is raised, so a banner has asked for its place on screen by
            // then.
            unit->loaded();
            unit->raise(unit->OnAdLoaded);
        } else if (unit->OnAdFailedToLoad) {
            // raise takes a call without arguments, so the message is wrapped in. The captured
            // unit keeps the handler alive until it has run.
            unit->raise([unit, message] { unit->OnAdFailedToLoad(message); });
        }
    });
}

bool AdUnit::presentLoaded(AdKind kind, std::function<void(AdOutcome)> ended) {
    AdServices* ads = services("a show");
    if (!ads || !loaded_) return false;
    // The SDK holds what it shows until it leaves the screen, even when the game drops it.
    auto clicked = [unit = shared_from_this()] {
        if (unit->OnAdLeavingApplication) unit->OnAdLeavingApplication();
    };
    // A refused show leaves the ad loaded, so it can be tried again without another load.
    if (!ads->present({kind, AdNetwork::AdSdk, adUnitId_, ads->nextCreative(), std::move(ended), clicked, 0.0, 0}))
        return false;
    loaded_ = false; // an advertisement is shown once
    raise(OnAdOpening);
    return true;
}

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position) : size_(size), position_(position) {
    adUnitId_ = std::move(adUnitId);
}

BannerView::~BannerView() {
    // Only a banner this view wanted shown and had loaded is taken down. refreshScreen would not
    // do, since wantShown_ may still be true here.
    if (AdServices* ads = AdServices::find(); ads && wantShown_ && loaded_) ads->setBannerShown(false, adUnitId_);
}

void BannerView::LoadAd(AdRequest request) { startLoad(adUnitId_, std::move(request)); }

void BannerView::loaded() { refreshScreen(); }

void BannerView::refreshScreen() {
    AdServices* ads = AdServices::find();
    if (!ads) return;
    // A followed banner opens its page in the game first, then leaves for the store.
    std::weak_ptr<AdUnit> self = weak_from_this();
    // Called after each change of either flag, so Show before the load finishes is remembered and
    // takes effect in loaded().
    ads->setBannerShown(wantShown_ && loaded_, adUnitId_, [self] {
        const auto unit = self.lock();
        if (!unit) return;
        if (unit->OnAdOpening) unit->OnAdOpening();
        if (unit->OnAdLeavingApplication) unit->OnAdLeavingApplication();
    });
}

void BannerView::Show() {
    wantShown_ = true;
    refreshScreen();
}

void BannerView::Hide() {
    wantShown_ = false;
    refreshScreen();
}

void InterstitialAd::LoadAd(AdRequest request) { startLoad(adUnitId_, std::move(request)); }

void InterstitialAd::Show() {
    // The outcome is ignored: closing is reported however the ad ended. If nothing is loaded, Show
    // has no effect and raises no event.
    presentLoaded(AdKind::Interstitial, [unit = shared_from_this()](AdOutcome) {
        if (unit->OnAdClosed) unit->OnAdClosed();
    });
}

std::shared_ptr<RewardBasedVideoAd> RewardBasedVideoAd::Instance() {
    AdServices* ads = AdServices::find();
    if (!ads) return nullptr;
    // A reference to the service's own slot, so the object made on the first call is stored there
    // and later calls return it with its handlers.
    auto& shared = ads->rewardBasedVideo();
    if (!shared) shared = std::make_shared<RewardBasedVideoAd>();
    return shared;
}

void RewardBasedVideoAd::LoadAd(AdRequest request, std::string adUnitId) {
    startLoad(std::move(adUnitId), std::move(request));
}

void RewardBasedVideoAd::Show() {
    // shared_from_this yields an AdUnit, while OnAdRewarded belongs to the derived class, hence
    // the cast.
    presentLoaded(AdKind::RewardedVideo, [unit = std::static_pointer_cast<RewardBasedVideoAd>(shared_from_this())](AdOutcome outcome) {
        // Only an ad watched to the end pays, and the reward comes before the close; any other
        // outcome just closes.
        if (outcome == AdOutcome::Finished && unit->OnAdRewarded) unit->OnAdRewarded(Reward{"coins", 1.0});
        if (unit->OnAdClosed) unit->OnAdClosed();
    });
}

} // namespace vd
