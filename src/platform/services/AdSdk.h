#pragma once
// The desktop stand-in for the mobile ad SDK: a banner view, interstitials, the one shared
// rewarded-video object and a request builder. Like the real SDK, loading takes time and may
// find nothing, and every event is raised on the SDK's own thread: a handler that touches game
// state must hand its work to the main thread (Engine::dispatcher()).
#include "platform/services/AdServices.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vd {

struct AdRequest {
    std::vector<std::string> testDevices;
};

class AdRequestBuilder {
public:
    AdRequestBuilder& AddTestDevice(std::string deviceId) {
        request_.testDevices.push_back(std::move(deviceId));
        return *this;
    }
    AdRequest Build() const { return request_; }

private:
    AdRequest request_;
};

struct AdSize {
    int width;  // dp
    int height; // dp
    static constexpr AdSize Banner() { return {320, 50}; }
};

enum class AdPosition { Top, Bottom };

struct Reward {
    std::string Type;
    double Amount = 0.0;
};

// The events every ad object raises (on the SDK thread).
struct AdEvents {
    std::function<void()> OnAdLoaded;
    std::function<void(const std::string& message)> OnAdFailedToLoad;
    std::function<void()> OnAdOpening;
    std::function<void()> OnAdClosed;
    std::function<void()> OnAdLeavingApplication;
};

// What the three ad objects share: one ad unit, loaded or not, and its events.
class AdUnit : public AdEvents, public std::enable_shared_from_this<AdUnit> {
public:
    virtual ~AdUnit() = default;
    bool IsLoaded() const { return loaded_; }
    const std::string& adUnitId() const { return adUnitId_; }
    const AdRequest& lastRequest() const { return request_; }

protected:
    void startLoad(std::string adUnitId, AdRequest request);
    // Raises one of this object's events on the SDK thread.
    void raise(const std::function<void()>& event) const;
    // Puts the loaded advertisement on screen; `ended` runs on the SDK thread when it leaves.
    bool presentLoaded(AdKind kind, std::function<void(AdOutcome)> ended);
    virtual void loaded() {}

    std::string adUnitId_;
    AdRequest request_;
    bool loaded_ = false;
};

class BannerView : public AdUnit {
public:
    BannerView(std::string adUnitId, AdSize size, AdPosition position);
    ~BannerView() override;
    void LoadAd(AdRequest request);
    // A shown banner appears once loaded and stays until hidden.
    void Show();
    void Hide();
    bool shown() const { return wantShown_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }

private:
    void loaded() override;
    void refreshScreen();
    AdSize size_;
    AdPosition position_;
    bool wantShown_ = true; // the SDK shows a banner as soon as it loads unless it is hidden
};

class InterstitialAd : public AdUnit {
public:
    explicit InterstitialAd(std::string adUnitId) { adUnitId_ = std::move(adUnitId); }
    void LoadAd(AdRequest request);
    // Shows it full screen if loaded; one interstitial is shown once.
    void Show();
};

class RewardBasedVideoAd : public AdUnit {
public:
    std::function<void(const Reward&)> OnAdRewarded;

    // The SDK's one shared object (nullptr when no ad service runs).
    static std::shared_ptr<RewardBasedVideoAd> Instance();
    void LoadAd(AdRequest request, std::string adUnitId);
    // Shows it if loaded; watched to the end it pays its reward, then closes.
    void Show();
};

} // namespace vd
