#pragma once
// What the maker fixes for a build (store and social pages, ad ids, the test device), read from
// assets/config/settings.json. Missing keys keep their built-in defaults.
#include <string>
#include <vector>

namespace vd {

struct BuildSettings {
    std::string storePage;     // the game's store page (rating, share text)
    std::string developerPage; // the maker's other games
    std::string socialPage;
    std::string bannerAdId;
    std::string interstitialAdId;
    std::string rewardedAdId;
    std::string videoAdGameId;
    std::string testDeviceId;
    // How the desktop ad networks behave: each load takes this long and fills with this chance.
    float adLoadSeconds = 1.5f; // s of unscaled game time
    float adFillRate = 0.85f;   // 0..1
    std::vector<std::string> promotedGames; // store pages of the maker's other games, promotion 1 first

    static const BuildSettings& get();
    // Loads a settings file; on a missing or bad file logs a warning and keeps the defaults.
    static void load(const std::string& path);
    // The game data folder (levels, config): see GameData.h.
    static std::string assetDir();
};

} // namespace vd
