/*
 * Settles a finished run when the results screen is enabled: it picks the win or loss panel, draws
 * the rewards, records stars, moves the level selection on after a win and saves the profile. The
 * buttons then either take that advance back for a retry, pay to skip the level, or load the menu
 * scene with static flags telling it where to open. Win state, mode, level number and finish count
 * come from MConstants, so they must be set before the screen is enabled. Stars are revealed one
 * by one through delayed calls that start after the profile has been updated.
 */
#include "race/GameOverMenuManager.h"

#include "ads/AdsManager.h"
#include "ads/AnalyticsEvents.h"
#include "menu/MainMenuManager.h"
#include "platform/audio/SoundCues.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "profile/MConstants.h"
#include "profile/PlayerDataController.h"
#include "race/HudMenuManager.h"
#include "race/LevelsManager.h"
#include "race/Timer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace vd {
namespace {

// The mode's selected level and frontier fields; none in free riding.
struct ModeFields {
    // Both point into the profile itself, so incrementing through them changes the data that Save
    // writes. They are set together or both null.
    std::int32_t* selected = nullptr;
    std::int32_t* frontier = nullptr;
};

ModeFields modeFields(PlayerDataSerializeable& p) {
    switch (MConstants::CurrentGameMode) {
    case GAME_MODES::LEVEL: return {&p.currentSelectLevel, &p.LastUnlockedLevel};
    case GAME_MODES::CAMPAIGN: return {&p.currentSelectLevelCampaign, &p.LastUnlockedLevelCampaign};
    case GAME_MODES::CARTOON: return {&p.currentSelectLevelCartoon, &p.LastUnlockedLevelCartoon};
    case GAME_MODES::FREE: break;
    }
    return {};
}

PlayerDataSerializeable* profile() { return PlayerDataController::Instance ? &PlayerDataController::Instance->playerData : nullptr; }

// The StarsList entry of level `number`, or none (with a log line) when the list has no such entry.
std::int32_t* starsOf(PlayerDataSerializeable& p, int number) {
    if (p.StarsList && number >= 1 && number <= static_cast<int>(p.StarsList->size())) return &(*p.StarsList)[static_cast<std::size_t>(number - 1)];
    Log::warning("no stars entry for level ", number, ": its stars are not recorded");
    return nullptr;
}

// A win keeps the better of the level's stars and this run's rating; a loss earns nothing above
// what the level had, only the one star a level never won starts with.
void recordStars(PlayerDataSerializeable& p, int number) {
    std::int32_t* entry = starsOf(p, number);
    if (!entry) return;
    // A win without a Timer also counts as one star. With 2 stored, a run rated 3 raises the entry
    // to 3, while a run rated 1 leaves it at 2.
    const int earned = MConstants::isPlayerWin && Timer::Instance ? Timer::Instance->getStars() : 1;
    *entry = std::max(*entry, earned);
}

void setShown(const ObjectRef<GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

void showLoading() {
    if (HudMenuManager::instance) HudMenuManager::instance->showLoading();
}

// From fourth place on, or with a count of 0, there is no text and the caller leaves the label as
// it was.
const char* placeText(int finished) {
    switch (finished) {
    case 1: return "YOU ARE AT :1ST - Position";
    case 2: return "YOU ARE AT :2ND - Position";
    case 3: return "YOU ARE AT :3RD - Position";
    default: return nullptr;
    }
}

// Pads with leading zeros up to the given width but never cuts a longer number: 7 at width 2 gives
// "07", 123 at width 2 stays "123".
std::string digits(long long value, int atLeast) {
    char text[32];
    std::snprintf(text, sizeof text, "%0*lld", atLeast, value);
    return text;
}

} // namespace

int GameOverMenuManager::winReward(int number) {
    struct Band {
        int upTo, from, below;
    };
    static constexpr std::array<Band, 4> bands{{{3, 800, 1000}, {6, 2200, 2500}, {9, 3000, 4000}, {12, 8000, 10000}}};
    // The bands must stay in ascending order because the first one that reaches the level wins.
    // Level 5 is past 3 but within 6, so it draws from the 2200 to 2500 band; levels above 12 fall
    // through to the last range.
    for (const Band& b : bands)
        if (number <= b.upTo) return Random::range(b.from, b.below);
    return Random::range(15000, 20000);
}

// Splits the seconds into minutes, seconds and a fraction, then lays them out by the table row
// whose format matches exactly. 75.25 with "0:00.00" gives "1:15.25"; with "00.00" the minutes are
// dropped and it gives "15:25". A format not in the table returns "error".
std::string GameOverMenuManager::FloatToTime(float toConvert, const std::string& format) {
    const double t = toConvert;
    const long long m = static_cast<long long>(std::floor(t / 60.0));
    const long long s = static_cast<long long>(std::floor(t)) % 60;
    // The fraction is cut, not rounded: 9.99 with k = 10 gives 9, so a shown time never runs ahead
    // of the real one.
    const auto fraction = [&](int k) { return static_cast<long long>(std::floor(std::fmod(t * k, static_cast<double>(k)))); };
    struct Row {
        const char* format;
        int minuteDigits; // 0: no minutes
        int secondDigits;
        int fractionDigits; // 0: none
    };
    static constexpr std::array<Row, 13> rows{{{"00.0", 0, 2, 1},
                                               {"#0.0", 0, 1, 1},
                                               {"00.00", 0, 2, 2},
                                               {"00.000", 0, 2, 3},
                                               {"#00.000", 0, 2, 3},
                                               {"#0:00", 1, 2, 0},
                                               {"#00:00", 2, 2, 0},
                                               {"0:00.0", 1, 2, 1},
                                               {"#0:00.0", 1, 2, 1},
                                               {"0:00.00", 1, 2, 2},
                                               {"#0:00.00", 1, 2, 2},
                                               {"0:00.000", 1, 2, 3},
                                               {"#0:00.000", 1, 2, 3}}};
    for (const Row& r : rows) {
        if (format != r.format) continue;
        const int k = r.fractionDigits == 1 ? 10 : r.fractionDigits == 2 ? 100 : 1000;
        // The seconds-only rows join seconds and fraction with a colon.
        if (r.minuteDigits == 0) return digits(s, r.secondDigits) + ":" + digits(fraction(k), r.fractionDigits);
        std::string text = digits(m, r.minuteDigits) + ":" + digits(s, r.secondDigits);
        if (r.fractionDigits > 0) text.append(".").append(digits(fraction(k), r.fractionDigits));
        return text;
    }
    return "error";
}

void GameOverMenuManager::onEnable() {
    settle();
    SoundCues::play(MConstants::isPlayerWin ? SoundCue::Win : SoundCue::Loss);
    if (!settledOnce_) {
        settledOnce_ = true;
        // Cleared only after settle, which reads the count for both finishPlace and the place
        // text.
        MConstants::finnishcount = 0;
    }
}

void GameOverMenuManager::settle() {
    starsCount = 0;
    advancedSelection_ = false;
    finishPlace = MConstants::finnishcount;
    // With an ad ready, the menu stays hidden for a second until ShowAd swaps the panels. The
    // rewards below do not wait for it.
    if (AdsManager::instance && AdsManager::instance->isGamePlayAdReadyToShow()) {
        setShown(ViewAdvertisment, true);
        setShown(GameOverMenu, false);
        invoke([this] { ShowAd(); }, 1.0f);
    } else {
        setShown(GameOverMenu, true);
    }
    const int number = MConstants::CurrentLevelNumber;
    // Cash and experience are drawn for a loss too; gold needs a win or free riding.
    const int cash = Random::range(500, 1000);
    const int experience = Random::range(200, 300);
    int gold = 0;
    if (MConstants::isPlayerWin) {
        setShown(FailUI, false);
        setShown(WinUI, true);
        gold = winReward(number);
        winOrLose = "Won";
    } else {
        setShown(FailUI, true);
        setShown(WinUI, false);
        winOrLose = "Lost";
        if (MConstants::CurrentGameMode == GAME_MODES::FREE) gold = Random::range(20, 50);
    }
    const std::string outcome = AnalyticsEvents::levelResultName(MConstants::CurrentGameMode, MConstants::isPlayerWin);
    if (!outcome.empty()) OrvoAnalyticsScript::report(outcome, AnalyticsEvents::levelResult(number, MConstants::isPlayerWin));
    goldPaid = gold;
    cashPaid = cash;
    if (goldReward) {
        if (MConstants::CurrentGameMode == GAME_MODES::CARTOON) {
            if (const char* text = placeText(MConstants::finnishcount)) goldReward->text = text;
        } else if (MConstants::CurrentGameMode != GAME_MODES::CAMPAIGN) {
            goldReward->text = "YOU HAVE GOT COINS :" + std::to_string(gold);
        }
    }

    PlayerDataSerializeable* p = profile();
    if (!p) return;
    // Stars go to the level just played, in every mode but free riding, which plays no level of
    // that number; the star row reads that entry.
    if (MConstants::CurrentGameMode != GAME_MODES::FREE) {
        recordStars(*p, number);
        // Zero-based index for setStars, which runs a second later and so needs it kept in a
        // member.
        lastLevel = number - 1;
        invoke([this] { setStars(); }, 1.0f);
        if (MConstants::isPlayerWin) advanceAfterWin();
    }
    const bool onFrontier = number == p->LastUnlockedLevel || number == p->LastUnlockedLevelCampaign || number == p->LastUnlockedLevelCartoon;
    // The price is compared with the balance before this run's gold is added.
    setShown(skipButton, p->PlayerGold >= kSkipPrice && !MConstants::isPlayerWin && onFrontier);
    p->PlayerGold += gold;
    p->PlayerCash += cash;
    p->xpoints += experience;
    PlayerDataController::Instance->Save();
    if (AdsManager::instance) AdsManager::instance->RemoveBanner();
}

// Needs a profile, which settle has checked before calling. Winning the frontier level moves both
// frontier and selection, while winning an earlier one moves only the selection.
void GameOverMenuManager::advanceAfterWin() {
    PlayerDataSerializeable& p = *profile();
    const ModeFields mode = modeFields(p);
    if (!mode.selected) return;
    advancedSelection_ = true;
    if (MConstants::CurrentLevelNumber == *mode.frontier) {
        ++*mode.frontier;
        ++*mode.selected;
        // Tests the selection after the increment: winning level 5 on the frontier with 5 selected
        // makes it 6, a multiple of 3, so the rating prompt appears unless already done.
        if (!p.isRateUSDone && *mode.selected % 3 == 0) setShown(RateUsUI, true);
    } else {
        ++*mode.selected;
    }
}

void GameOverMenuManager::ShowAd() {
    if (AdsManager::instance) AdsManager::instance->ShowPlacementAd();
    setShown(ViewAdvertisment, false);
    setShown(GameOverMenu, true);
}

// Fills one star image per call and schedules itself again every half second until the row is
// full. With 2 stars earned and three images, the first two get sprite 0 and the last gets sprite
// 1.
void GameOverMenuManager::setStars() {
    if (starsCount >= static_cast<int>(starsList.size())) return;
    const PlayerDataSerializeable* p = profile();
    const bool hasEntry = p && p->StarsList && lastLevel >= 0 && lastLevel < static_cast<int>(p->StarsList->size());
    // A lost run earned no stars: the row shows the level's only after a win.
    const int earned = hasEntry && MConstants::isPlayerWin ? (*p->StarsList)[static_cast<std::size_t>(lastLevel)] : 0;
    const std::size_t sprite = starsCount < earned ? 0 : 1;
    if (auto& image = starsList[static_cast<std::size_t>(starsCount)]; image && sprite < starsSpriteList.size())
        image->sprite = starsSpriteList[sprite];
    ++starsCount;
    invoke([this] { setStars(); }, 0.5f);
}

void GameOverMenuManager::Retry() {
    showLoading();
    PlayerDataSerializeable* p = profile();
    // A retry after a win takes back the advance on the field that was advanced.
    if (p && MConstants::isPlayerWin && advancedSelection_) {
        // Only the selection goes back; a frontier opened by the win stays open. Clearing the flag
        // keeps a second press from stepping back twice.
        --*modeFields(*p).selected;
        advancedSelection_ = false;
    }
    HudMenuManager::loadEnvironmentScene();
    const int number = MConstants::CurrentLevelNumber;
    OrvoAnalyticsScript::report(AnalyticsEvents::levelRetriedName(MConstants::CurrentGameMode, number), AnalyticsEvents::levelIndex(number));
}

// The flags are static so that they outlive this scene, and they are set before the menu scene is
// loaded.
void GameOverMenuManager::NextLevel() {
    showLoading();
    // The menu opens on the mode's level screen, at the level already advanced; after level 30
    // on the mode screen instead.
    switch (MConstants::CurrentGameMode) {
    case GAME_MODES::LEVEL: MainMenuManager::isGoToLevel = true; break;
    case GAME_MODES::CAMPAIGN: MainMenuManager::isGoToCampaign = true; break;
    case GAME_MODES::CARTOON: MainMenuManager::isGoToCartoon = true; break;
    case GAME_MODES::FREE: break;
    }
    MainMenuManager::isGoToGrage = true;
    // Overrides the flag set just above, so the last level leads to the mode screen.
    if (MConstants::CurrentLevelNumber >= 30) {
        MainMenuManager::isGoToGrage = false;
        MainMenuManager::isModeScreen = true;
    }
    SceneManager::get().loadScene("UIScene");
}

void GameOverMenuManager::Continue() {
    showLoading();
    SceneManager::get().loadScene("UIScene");
    OrvoAnalyticsScript::report(AnalyticsEvents::GameOverExit);
}

void GameOverMenuManager::skipButtonClick() { setShown(SkipUI, true); }
void GameOverMenuManager::skipLevelNoClick() { setShown(SkipUI, false); }

void GameOverMenuManager::skipLevelYesClick() {
    setShown(SkipUI, false);
    PlayerDataSerializeable* p = profile();
    if (!p) return;
    p->PlayerGold -= kSkipPrice;
    // A skip moves frontier and selection on as a frontier win does, but records no stars. Free
    // riding has no such fields, so nothing moves there.
    if (const ModeFields mode = modeFields(*p); mode.selected) {
        ++*mode.frontier;
        ++*mode.selected;
        MConstants::CurrentLevelNumber = *mode.selected;
    }
    // Saved before the scene change so the payment and the unlocked level are stored together.
    PlayerDataController::Instance->Save();
    showLoading();
    MainMenuManager::isGoToGrage = true;
    SceneManager::get().loadScene("UIScene");
}

} // namespace vd
