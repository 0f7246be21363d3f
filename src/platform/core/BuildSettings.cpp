/*
 * Keeps one set of build settings for the whole process and fills it from a JSON file on first
 * use. Asking for the settings loads the file in the game data folder unless a load was already
 * tried, so an explicit load made earlier takes its place. Loading copies known keys over the
 * values already held, which leaves the others as they were.
 */
#include "platform/core/BuildSettings.h"

#include "platform/core/Log.h"
#include "platform/os/GameData.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

namespace vd {
namespace {

BuildSettings& settings() {
    static BuildSettings s;
    return s;
}

bool& loaded() {
    static bool flag = false;
    return flag;
}

// A missing key or a value of another type leaves the target alone, without a warning.
void readString(const nlohmann::json& json, const char* key, std::string& into) {
    if (auto it = json.find(key); it != json.end() && it->is_string()) into = it->get<std::string>();
}

// A number in [low, high]; anything else keeps the default with a warning.
void readNumber(const nlohmann::json& json, const char* key, float low, float high, float& into) {
    const auto it = json.find(key);
    if (it == json.end()) return;
    // A value that is not a number becomes NaN, so it fails the test below and shares the range
    // warning. An ad_fill_rate of 1.5 is refused the same way and 0.85 stays.
    const double value = it->is_number() ? it->get<double>() : std::nan("");
    if (!std::isfinite(value) || value < low || value > high) {
        Log::warning("build setting ", key, " must be a number from ", low, " to ", high, "; keeping ", into);
        return;
    }
    into = static_cast<float>(value);
}

} // namespace

std::string BuildSettings::assetDir() {
    // With no game data anywhere the game refuses to start; the tools then report missing files.
    const GameDataSearch& search = gameData();
    // Needs at least one entry in `looked` when the search found nothing.
    return search.found() ? search.folder : search.looked.back();
}

const BuildSettings& BuildSettings::get() {
    // With no game data at all the defaults stand quietly: the game refuses to start and says why.
    if (!loaded() && !gameData().found()) loaded() = true;
    if (!loaded()) load(assetDir() + "/config/settings.json");
    return settings();
}

void BuildSettings::load(const std::string& path) {
    // Set before the file is opened, so a missing or broken file is warned about once and not
    // tried again on later calls to get().
    loaded() = true;
    std::ifstream in(path);
    if (!in) {
        Log::warning("build settings not found at ", path, "; using defaults");
        return;
    }
    // The false turns off exceptions: bad JSON comes back as a discarded value, which is not an
    // object and is caught below.
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object()) {
        Log::warning("build settings at ", path, " are not a JSON object; using defaults");
        return;
    }
    BuildSettings& s = settings();
    readString(json, "store_page", s.storePage);
    readString(json, "developer_page", s.developerPage);
    readString(json, "social_page", s.socialPage);
    readString(json, "banner_ad_id", s.bannerAdId);
    readString(json, "interstitial_ad_id", s.interstitialAdId);
    readString(json, "rewarded_ad_id", s.rewardedAdId);
    readString(json, "video_ad_game_id", s.videoAdGameId);
    readString(json, "test_device_id", s.testDeviceId);
    readNumber(json, "ad_load_seconds", 0.0f, 60.0f, s.adLoadSeconds);
    readNumber(json, "ad_fill_rate", 0.0f, 1.0f, s.adFillRate);
    if (auto it = json.find("promoted_games"); it != json.end() && it->is_array()) {
        // The list is replaced, not added to, so an empty array leaves no promotions.
        s.promotedGames.clear();
        // Entries that are not strings are left out and later ones move up: in ["a", 3, "b"], b
        // becomes the second promotion.
        for (const auto& page : *it)
            if (page.is_string()) s.promotedGames.push_back(page.get<std::string>());
    }
}

} // namespace vd
