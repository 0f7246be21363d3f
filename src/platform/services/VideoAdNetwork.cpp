/*
 * Keeps a ready flag per placement in the ad service and moves it through load, show and reload.
 * Initialize() must come first: until then initialized() yields null, so nothing is ready and
 * Show() fails. The state lives in AdServices, so these static functions hold none.
 */
#include "platform/services/VideoAdNetwork.h"

#include "platform/core/Log.h"
#include "platform/services/AdServices.h"

namespace vd {
namespace {

// Looks the service up again when the load ends, as it may be gone by then. An unfilled load
// queues another with a 10 second wait, and so on until one fills.
void loadPlacement(AdServices& ads, const std::string& placement, double wait = 0.0) {
    ads.load(AdNetwork::VideoNetwork, ads.videoNetwork().loads, [placement](bool filled, const std::string&) {
        AdServices* now = AdServices::find();
        if (!now) return;
        now->videoNetwork().ready[placement] = filled;
        if (!filled) loadPlacement(*now, placement, VideoAdNetwork::kRetrySeconds);
    }, wait);
}

AdServices* initialized() {
    AdServices* ads = AdServices::find();
    return ads && ads->videoNetwork().initialized ? ads : nullptr;
}

} // namespace

bool VideoAdNetwork::isSupported() { return AdServices::find() != nullptr; }

bool VideoAdNetwork::isInitialized() { return initialized() != nullptr; }

void VideoAdNetwork::Initialize(const std::string& gameId, bool testMode) {
    AdServices* ads = AdServices::find();
    // A second call changes nothing, not even the game id or test mode.
    if (!ads || ads->videoNetwork().initialized) return;
    auto& network = ads->videoNetwork();
    network.initialized = true;
    network.gameId = gameId;
    network.testMode = testMode;
    for (const char* placement : {kDefaultPlacement, kRewardedPlacement}) {
        network.ready[placement] = false;
        loadPlacement(*ads, placement);
    }
}

bool VideoAdNetwork::IsReady() { return IsReady(kDefaultPlacement); }

bool VideoAdNetwork::IsReady(const std::string& placementId) {
    AdServices* ads = initialized();
    if (!ads) return false;
    const auto& ready = ads->videoNetwork().ready;
    const auto it = ready.find(placementId);
    return it != ready.end() && it->second;
}

void VideoAdNetwork::Show() { Show(kDefaultPlacement, {}); }

void VideoAdNetwork::Show(const std::string& placementId, ShowOptions options) {
    AdServices* ads = initialized();
    // Before Initialize() `ads` is null and the callback isn't called. Otherwise raise() blocks
    // until the callback has returned.
    const auto fail = [&] {
        if (ads && options.resultCallback)
            ads->sdkThread().raise([callback = options.resultCallback] { callback(ShowResult::Failed); });
    };
    if (!IsReady(placementId)) {
        Log::warning("video network: placement ", placementId, " is not ready");
        return fail();
    }
    const AdKind kind = placementId == kDefaultPlacement ? AdKind::Video : AdKind::RewardedVideo;
    auto ended = [callback = options.resultCallback](AdOutcome outcome) {
        // The number is carried over as it is, so AdOutcome must match ShowResult's numbering.
        if (callback) callback(static_cast<ShowResult>(outcome));
    };
    if (!ads->present({kind, AdNetwork::VideoNetwork, placementId, ads->nextCreative(), ended, {}, 0.0, 0})) return fail();
    // Cleared only once present() has accepted the ad; a refused showing leaves the placement
    // ready.
    ads->videoNetwork().ready[placementId] = false;
    loadPlacement(*ads, placementId);
}

} // namespace vd
