#pragma once
// The desktop stand-in for the advertising world behind the two ad networks: loads that take
// time and may find no advertisement, the one full-screen advertisement on screen and how it
// ends, the banner strip, and the record of what was shown. The ad SDK (AdSdk.h) and the video-ad
// network (VideoAdNetwork.h) are thin fronts over it; the game talks only to those.
//
// Loads and showings run on unscaled game time (a paused race still plays its advertisement).
// Headless, an advertisement ends on its own after its length with the chosen outcome; in a
// window the player closes an interstitial (after 2 s) or skips a video, and a video that runs
// its 5 s countdown is finished.
#include "platform/core/Engine.h"
#include "platform/services/AdCreative.h"
#include "platform/services/SdkThread.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vd {

enum class AdNetwork { AdSdk, VideoNetwork };
enum class AdKind { Banner, Interstitial, Video, RewardedVideo };
// How a full-screen advertisement ended; the numbers are the video network's show results.
enum class AdOutcome { Failed = 0, Skipped = 1, Finished = 2 };
// Whether loads find an advertisement: every one, none, or by the fill rate.
enum class AdFill { Always, Never, Random };

const char* toString(AdNetwork network);
const char* toString(AdKind kind);
const char* toString(AdOutcome outcome);
std::optional<AdOutcome> adOutcomeFromString(const std::string& text);

struct AdServiceSettings {
    AdFill fill = AdFill::Random;
    float fillRate = 0.85f;    // 0..1, for AdFill::Random
    float loadSeconds = 1.5f;  // s per load
    AdOutcome headlessOutcome = AdOutcome::Finished;
    bool playerControls = false; // a window: the player closes and skips
    std::uint64_t seed = 0;      // for the fill draws
    bool testMode = false;       // the run's ad scheduler starts in test mode (no advertisements)

    // Fill rate and load time from the build settings.
    static AdServiceSettings fromBuildSettings();
    // The run's --ads choice: "always" fills every load, "never" none, "random" by the fill rate,
    // "test" starts the scheduler in test mode. False for anything else.
    bool applyRunChoice(const std::string& choice);
};

// One advertisement shown this run, for the report.
struct AdRecord {
    AdKind kind;
    AdNetwork network;
    std::string placement; // ad unit or placement id
    std::string outcome;   // "shown" (banner), "closed" (interstitial), "finished", "skipped", "failed", "on screen"
};

class RewardBasedVideoAd;

class AdServices : public EngineSystem {
public:
    static constexpr float kCloseAfterSeconds = 2.0f; // an interstitial's close button appears
    static constexpr float kVideoSeconds = 5.0f;      // a video's countdown

    // A full-screen advertisement on screen.
    struct Showing {
        AdKind kind;
        AdNetwork network;
        std::string placement;
        AdCreative creative;
        std::function<void(AdOutcome)> ended; // runs on the SDK thread
        std::function<void()> clicked;        // the player followed it (SDK thread); may be empty
        double elapsed = 0.0;                 // s on screen
        std::size_t record = 0;
    };

    explicit AdServices(AdServiceSettings settings);
    ~AdServices() override;

    // Adds the stand-in to the engine and the "ads" section to the run report.
    static AdServices& start(Engine& engine, AdServiceSettings settings);
    // The running engine's, or nullptr (no ads at all).
    static AdServices* find();

    const AdServiceSettings& settings() const { return settings_; }
    void setFill(AdNetwork network, AdFill fill);
    void setHeadlessOutcome(AdOutcome outcome) { settings_.headlessOutcome = outcome; }
    SdkThread& sdkThread() { return sdkThread_; }

    // A load on `network` that ends after the load time (plus `wait`): `done(filled, message)` runs
    // on the main thread at the end of that frame. It is dropped if `owner` has died by then.
    void load(AdNetwork network, std::weak_ptr<const void> owner, std::function<void(bool, const std::string&)> done,
              double wait = 0.0);

    // Puts a full-screen advertisement on screen; false (and nothing shown) when one already is.
    bool present(Showing showing);
    const Showing* onScreen() const { return showing_ ? &*showing_ : nullptr; }
    bool closeAvailable() const; // the interstitial's close button is shown
    float countdownLeft() const; // s left of a video
    // The player's controls in a window.
    void closeShown(); // closes an interstitial once its close button is shown
    void skipShown();  // skips a video
    // Follows the advertisement on screen (or the banner): opens the advertised game's page and
    // tells its network that the player left the game. Bicycle advertisements lead nowhere.
    void clickShown();
    void clickBanner();

    // The banner strip at the top of the screen; `clicked` runs on the SDK thread.
    void setBannerShown(bool shown, const std::string& placement, std::function<void()> clicked = {});
    bool bannerShown() const { return bannerShown_; }
    const AdCreative& bannerCreative() const { return bannerCreative_; }

    // The video network's own state: whether it was initialised and which placements are ready.
    struct VideoNetworkState {
        bool initialized = false;
        std::string gameId;
        bool testMode = false;
        std::map<std::string, bool> ready;                  // placement id → loaded
        std::shared_ptr<const int> loads = std::make_shared<const int>(0); // owns its loads
    };
    VideoNetworkState& videoNetwork() { return videoNetwork_; }
    // The ad SDK's one shared rewarded-video object (made on first use).
    std::shared_ptr<RewardBasedVideoAd>& rewardBasedVideo() { return rewardBasedVideo_; }

    AdCreative nextCreative();
    const std::vector<AdRecord>& shown() const { return records_; }

    void endFrame() override;

private:
    struct PendingLoad {
        AdNetwork network;
        double due; // s of the service's clock
        std::weak_ptr<const void> owner;
        std::function<void(bool, const std::string&)> done;
    };
    bool fills(AdNetwork network);
    void end(AdOutcome outcome);
    std::size_t record(AdKind kind, AdNetwork network, const std::string& placement, std::string outcome);

    AdServiceSettings settings_;
    std::map<AdNetwork, AdFill> fill_;
    std::uint64_t drawState_;
    double clock_ = 0.0; // unscaled s since the service started
    std::vector<PendingLoad> loads_;
    std::optional<Showing> showing_;
    void follow(const AdCreative& creative, const std::function<void()>& clicked);

    bool bannerShown_ = false;
    AdCreative bannerCreative_;
    std::function<void()> bannerClicked_;
    std::size_t nextCreative_ = 0;
    std::vector<AdRecord> records_;
    VideoNetworkState videoNetwork_;
    std::shared_ptr<RewardBasedVideoAd> rewardBasedVideo_;
    SdkThread sdkThread_;
};

} // namespace vd
