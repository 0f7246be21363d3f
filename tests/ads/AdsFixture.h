#pragma once
// The start-up objects as the game places them (profile store, ad scheduler and adapter,
// analytics reporter) over the real desktop ad networks, with the data folder in a fresh
// temporary folder. Each test picks which network fills its loads; the reward routes write down
// where a payout went, as the race and menu scenes' managers would receive it.
#include "ads/AdRewardRoutes.h"
#include "ads/AdmobAds.h"
#include "ads/AdsManager.h"
#include "platform/os/DataFolder.h"
#include "platform/services/AdServices.h"
#include "platform/services/AnalyticsSdk.h"
#include "profile/PlayerDataController.h"
#include "profile/ProfileStores.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

#include <cmath>
#include <string>
#include <vector>

namespace vd::test {

class AdsTest : public EngineTest {
protected:
    static constexpr float kLoadSeconds = 0.5f;

    AdsTest() {
        DataFolder::set(dir.path().string());
        AdsManager::count = 2; // as at process start
        AdsManager::isRevive = false;
        AdsManager::isUnLockLevel = false;
        AdRewardRoutes::revive = [this] { return route("Revive"); };
        AdRewardRoutes::gameOverByNoRevive = [this] { return route("GameOverByNoRevive"); };
        AdRewardRoutes::unlockLevel = [this] { return route("UnlockLevel"); };
        AdRewardRoutes::showMenuPopup = [this](SubMenuNames popup) { return route(toString(popup)); };
    }
    ~AdsTest() override {
        AdRewardRoutes::clear();
        DataFolder::set("");
    }

    // Starts the networks and places the start-up objects, then waits for the first loads.
    void start(AdFill adSdk, AdFill videoNetwork, bool testMode = false) {
        AdServiceSettings settings;
        settings.loadSeconds = kLoadSeconds;
        settings.testMode = testMode;
        settings.playerControls = playerControls;
        ads = &AdServices::start(engine, settings);
        ads->setFill(AdNetwork::AdSdk, adSdk);
        ads->setFill(AdNetwork::VideoNetwork, videoNetwork);
        analytics = &AnalyticsSdk::start(engine);
        addProfileStores(*engine.scenes().activeScene());
        waitLoads();
    }
    void seconds(double s) { frames(static_cast<int>(std::ceil(s / kFrame - 1e-6))); }
    // One load time and a frame to deliver its events.
    void waitLoads() { seconds(kLoadSeconds + 2 * kFrame); }
    // Until the advertisement on screen has ended and its events have arrived.
    void watchToTheEnd() {
        for (int i = 0; i < 1000 && ads->onScreen(); ++i) frames(1);
        frames(1);
    }
    AdsManager& scheduler() const { return *AdsManager::instance; }
    AdmobAds& adapter() const { return *AdmobAds::instance; }
    const AdServices::Showing& showing() const { return *ads->onScreen(); }
    PlayerDataSerializeable& profile() const { return PlayerDataController::Instance->playerData; }

    // What the routes received, in order. Routes answer false once `targetsGone` is set.
    std::vector<std::string> payouts;
    bool targetsGone = false;
    bool playerControls = false; // set before start(): a window, where the player closes and skips
    AdServices* ads = nullptr;
    AnalyticsSdk* analytics = nullptr;
    TempDir dir;

private:
    bool route(std::string what) {
        if (targetsGone) return false;
        payouts.push_back(std::move(what));
        return true;
    }
};

} // namespace vd::test
