/*
 * Fills the results labels each time its object is enabled. onEnable gathers the payouts from the
 * results component and the coin count from the race standings, takes the time from the race
 * clock, then has settleBestTime weigh it against the stored bests. That must come before the
 * times line is built, whose wording and colour depend on newBest and bestSeconds. A source that
 * is absent counts as zero.
 */
#include "race/RunSummary.h"

#include "platform/core/GameObject.h"
#include "platform/os/DataFolder.h"
#include "profile/BestTimes.h"
#include "profile/MConstants.h"
#include "profile/PlayerDataController.h"
#include "race/CoinCollector.h"
#include "race/GameOverMenuManager.h"
#include "race/HudMenuManager.h"
#include "race/RaceStandings.h"
#include "race/Timer.h"

#include <cstdio>

namespace vd {
namespace {

constexpr const char* kTimeFormat = "0:00.00";

void show(const ObjectRef<Text>& label, const std::string& text) {
    if (label) label->text = text;
}

std::string gained(int amount) {
    std::string text = "+";
    text += std::to_string(amount);
    return text;
}

std::string captioned(const char* caption, float seconds) {
    std::string text = caption;
    text += GameOverMenuManager::FloatToTime(seconds, kTimeFormat);
    return text;
}

} // namespace

// Best times are looked up by this text, so a changed format would no longer match those already
// stored. CARTOON level 5 gives "race-05"; the other modes except FREE share the "story" prefix.
std::string RunSummary::levelKey() {
    if (MConstants::CurrentGameMode == GAME_MODES::FREE) return {};
    char key[32];
    std::snprintf(key, sizeof key, "%s-%02d", MConstants::CurrentGameMode == GAME_MODES::CARTOON ? "race" : "story",
                  MConstants::CurrentLevelNumber);
    return key;
}

void RunSummary::onEnable() {
    // The label's own colour is read on the first enabling only, since a later one may find it
    // still in newBestColor.
    if (times && !plainColorKept_) {
        plainColor_ = times->color;
        plainColorKept_ = true;
    }
    const auto* results = gameObject().getComponent<GameOverMenuManager>();
    const bool paid = PlayerDataController::Instance != nullptr; // without the store nothing is paid
    goldPaid = paid && results ? results->goldPaid : 0;
    cashPaid = paid && results ? results->cashPaid : 0;
    coinGold = paid && RaceStandings::instance ? RaceStandings::instance->coinsTaken() * CoinCollector::kGold : 0;
    seconds = Timer::Instance ? Timer::Instance->time : 0.0f;
    settleBestTime();

    show(gold, gained(goldPaid + coinGold));
    const int coins = RaceStandings::instance ? RaceStandings::instance->coinsTaken() : 0;
    if (coins > 0) {
        std::string note = "(";
        note.append(std::to_string(coins)).append(coins == 1 ? " COIN " : " COINS ").append(gained(coinGold)).append(")");
        show(goldNote, note);
    } else {
        show(goldNote, "");
    }
    show(cash, gained(cashPaid));
    std::string line = captioned("TIME ", seconds);
    if (newBest) line += "   NEW BEST!";
    else if (bestSeconds) line += captioned("   BEST ", *bestSeconds);
    show(times, line);
    if (times) times->color = newBest ? newBestColor : plainColor_;
}

// A win is a finished run: its time is offered as the level's best and kept when it beats it. A
// revive restarts the clock, so a revived run's time is not the ride's and sets no best.
void RunSummary::settleBestTime() {
    newBest = false;
    bestSeconds.reset();
    const std::string key = levelKey();
    if (key.empty() || !PlayerDataController::Instance) return;
    BestTimes times = BestTimes::load(DataFolder::path());
    const bool revived = HudMenuManager::instance && HudMenuManager::instance->revives > 0;
    // The order of the tests matters: offer is reached only by an unrevived win, so no other run
    // can change a best.
    if (MConstants::isPlayerWin && !revived && times.offer(key, seconds)) {
        newBest = true;
        times.save(DataFolder::path());
    }
    // Read after a lost or revived run too, so that the line can still show the time to beat.
    bestSeconds = times.best(key);
}

} // namespace vd
