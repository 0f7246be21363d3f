/*
 * Simulates ad loads and showings on a clock that only endFrame() advances. load() queues a
 * request with a due time; endFrame() takes out the due ones, lets fills() decide whether each
 * finds an advertisement and calls back. present() occupies the single full-screen slot; end()
 * empties it, whether a player control or the timer asked, settles the record and raises the ended
 * callback on the SDK thread.
 */
#include "platform/services/AdServices.h"

#include "platform/core/BuildSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Report.h"
#include "platform/core/Time.h"
#include "platform/os/Application.h"
#include "platform/services/AdSdk.h"

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>

namespace vd {
namespace {

constexpr const char* kNoFill = "No fill";

// splitmix64: the fill draws have their own stream, so advertisements never shift the game's
// random numbers.
std::uint64_t nextDraw(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace

const char* toString(AdNetwork network) { return network == AdNetwork::AdSdk ? "ad_sdk" : "video_network"; }

const char* toString(AdKind kind) {
    switch (kind) {
    case AdKind::Banner: return "banner";
    case AdKind::Interstitial: return "interstitial";
    case AdKind::Video: return "video";
    case AdKind::RewardedVideo: return "rewarded_video";
    }
    return "banner";
}

const char* toString(AdOutcome outcome) {
    switch (outcome) {
    case AdOutcome::Failed: return "failed";
    case AdOutcome::Skipped: return "skipped";
    case AdOutcome::Finished: return "finished";
    }
    return "failed";
}

std::optional<AdOutcome> adOutcomeFromString(const std::string& text) {
    for (AdOutcome outcome : {AdOutcome::Failed, AdOutcome::Skipped, AdOutcome::Finished})
        if (text == toString(outcome)) return outcome;
    return std::nullopt;
}

AdServiceSettings AdServiceSettings::fromBuildSettings() {
    AdServiceSettings settings;
    settings.fillRate = BuildSettings::get().adFillRate;
    settings.loadSeconds = BuildSettings::get().adLoadSeconds;
    return settings;
}

// "test" sets only testMode and leaves the fill as it was; unknown text changes nothing.
bool AdServiceSettings::applyRunChoice(const std::string& choice) {
    if (choice == "always")
        fill = AdFill::Always;
    else if (choice == "never")
        fill = AdFill::Never;
    else if (choice == "random")
        fill = AdFill::Random;
    else if (choice == "test")
        testMode = true;
    else
        return false;
    return true;
}

AdServices::AdServices(AdServiceSettings settings)
    : settings_(settings), drawState_(settings.seed), bannerCreative_(houseCreatives().front()) {
    fill_[AdNetwork::AdSdk] = settings.fill;
    fill_[AdNetwork::VideoNetwork] = settings.fill;
}

AdServices::~AdServices() = default;

AdServices& AdServices::start(Engine& engine, AdServiceSettings settings) {
    AdServices& services = engine.addSystem<AdServices>(settings);
    // The section looks the service up when it runs instead of capturing `services`, so with no
    // engine it writes an empty array.
    Report::addSection("ads", [](nlohmann::json& out) {
        out = nlohmann::json::array();
        if (AdServices* ads = find())
            for (const AdRecord& r : ads->shown())
                out.push_back({{"kind", toString(r.kind)},
                               {"network", toString(r.network)},
                               {"placement", r.placement},
                               {"outcome", r.outcome}});
    });
    return services;
}

AdServices* AdServices::find() { return Engine::exists() ? Engine::current().system<AdServices>() : nullptr; }

void AdServices::setFill(AdNetwork network, AdFill fill) { fill_[network] = fill; }

// Only Random takes a draw; Always and Never leave drawState_ where it was.
bool AdServices::fills(AdNetwork network) {
    switch (fill_[network]) {
    case AdFill::Always: return true;
    case AdFill::Never: return false;
    case AdFill::Random: break;
    }
    // A double holds the top 53 bits exactly, so the draw never rounds up to 1 and a fill rate of
    // 1 fills every load. At 0.85 a draw of 0.5 fills and one of 0.9 does not.
    const double draw = static_cast<double>(nextDraw(drawState_) >> 11) * 0x1.0p-53; // [0, 1)
    return draw < settings_.fillRate;
}

void AdServices::load(AdNetwork network, std::weak_ptr<const void> owner, std::function<void(bool, const std::string&)> done,
                      double wait) {
    // With the clock at 10 s, a 1.5 s load time and a wait of 0.5 s, the load is due at 12 s.
    loads_.push_back({network, clock_ + settings_.loadSeconds + wait, std::move(owner), std::move(done)});
}

bool AdServices::present(Showing showing) {
    if (showing_) {
        Log::warning("an advertisement is already on screen; ", showing.placement, " is not shown");
        return false;
    }
    // records_ only grows, so this index stays valid until end() replaces the "on screen" text.
    showing.record = record(showing.kind, showing.network, showing.placement, "on screen");
    showing_ = std::move(showing);
    return true;
}

bool AdServices::closeAvailable() const {
    return showing_ && showing_->kind == AdKind::Interstitial && showing_->elapsed >= kCloseAfterSeconds;
}

float AdServices::countdownLeft() const {
    if (!showing_ || showing_->kind == AdKind::Interstitial) return 0.0f;
    return std::max(0.0f, kVideoSeconds - static_cast<float>(showing_->elapsed));
}

void AdServices::closeShown() {
    if (closeAvailable()) end(AdOutcome::Finished);
}

void AdServices::skipShown() {
    if (showing_ && showing_->kind != AdKind::Interstitial) end(AdOutcome::Skipped);
}

// Needs a showing in the slot; the callers check that. The slot is emptied before the callback is
// raised, so the callback can present the next advertisement. An interstitial is recorded as
// "closed" whatever the outcome.
void AdServices::end(AdOutcome outcome) {
    Showing done = std::move(*showing_);
    showing_.reset();
    records_[done.record].outcome = done.kind == AdKind::Interstitial ? "closed" : toString(outcome);
    if (done.ended) sdkThread_.raise([ended = std::move(done.ended), outcome] { ended(outcome); });
}

void AdServices::setBannerShown(bool shown, const std::string& placement, std::function<void()> clicked) {
    // Only the change from hidden to shown picks a new creative and adds a record; calling again
    // while shown just replaces the click callback.
    if (shown && !bannerShown_) {
        bannerCreative_ = nextCreative();
        record(AdKind::Banner, AdNetwork::AdSdk, placement, "shown");
    }
    bannerShown_ = shown;
    bannerClicked_ = shown ? std::move(clicked) : nullptr;
}

void AdServices::follow(const AdCreative& creative, const std::function<void()>& clicked) {
    // The player leaves the game only if the page really opens.
    if (!creative.page.empty() && Application::openURL(creative.page)) sdkThread_.raise(clicked);
}

void AdServices::clickShown() {
    if (showing_) follow(showing_->creative, showing_->clicked);
}

void AdServices::clickBanner() {
    if (bannerShown_) follow(bannerCreative_, bannerClicked_);
}

// Takes the house creatives in turn: with three, the indexes run 0, 1, 2, 0. The list must not be
// empty, or the modulo would divide by zero.
AdCreative AdServices::nextCreative() {
    const std::vector<AdCreative> all = houseCreatives();
    return all[nextCreative_++ % all.size()];
}

std::size_t AdServices::record(AdKind kind, AdNetwork network, const std::string& placement, std::string outcome) {
    records_.push_back({kind, network, placement, std::move(outcome)});
    return records_.size() - 1;
}

void AdServices::endFrame() {
    clock_ += Time::unscaledDeltaTime();

    // Loads due this frame end in the order they were asked for; a finished load may ask for more.
    std::vector<PendingLoad> due;
    // Loads not yet due stay in front; the 1e-9 tolerance keeps rounding in the summed frame times
    // from delaying a load by a frame.
    const auto firstDue = std::stable_partition(loads_.begin(), loads_.end(),
                                                [&](const PendingLoad& l) { return l.due > clock_ + 1e-9; });
    // Moved out before any callback runs, because a callback that calls load() appends to loads_
    // and could invalidate iterators into it.
    std::move(firstDue, loads_.end(), std::back_inserter(due));
    loads_.erase(firstDue, loads_.end());
    for (PendingLoad& l : due) {
        // An empty owner counts as expired too. A dropped load takes no fill draw.
        if (l.owner.expired()) continue;
        const bool filled = fills(l.network);
        l.done(filled, filled ? std::string() : std::string(kNoFill));
    }

    if (!showing_) return;
    showing_->elapsed += Time::unscaledDeltaTime();
    const bool video = showing_->kind != AdKind::Interstitial;
    // With player controls an interstitial has no timed end; it waits for closeShown().
    if (!settings_.playerControls) {
        const float length = video ? kVideoSeconds : kCloseAfterSeconds;
        if (showing_->elapsed + 1e-9 >= length) end(video ? settings_.headlessOutcome : AdOutcome::Finished);
    } else if (video && showing_->elapsed + 1e-9 >= kVideoSeconds) {
        end(AdOutcome::Finished);
    }
}

} // namespace vd
