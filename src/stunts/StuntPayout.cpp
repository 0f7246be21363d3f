/*
 * Pays gold for the ride's stunt score and writes the results line. The tracker is settled before
 * its banked score is read, and the record is offered before the line is composed, because the
 * wording depends on the outcome.
 */
#include "stunts/StuntPayout.h"

#include "platform/os/DataFolder.h"
#include "profile/MConstants.h"
#include "profile/PlayerDataController.h"
#include "stunts/StuntCallouts.h"
#include "stunts/StuntRecords.h"
#include "stunts/StuntTracker.h"

namespace vd {

void StuntPayout::onEnable() {
    StuntTracker* tracker = StuntTracker::current.get();
    if (!tracker || paid >= 0) return; // a ride pays once, however often its results show
    tracker->settle();
    const int score = tracker->score().banked();
    // Whole division drops the remainder: 1,069 points pay 106. A score of 0 sets paid to 0, which
    // still counts as paid.
    paid = score / kPointsPerGold;
    const std::string ride = StuntRecords::rideKey(MConstants::CurrentGameMode, MConstants::CurrentLevelNumber);
    bool newBest = false;
    if (PlayerDataController* store = PlayerDataController::Instance.get()) {
        store->playerData.PlayerGold += paid;
        store->Save();
        newBest = StuntRecords::offer(DataFolder::path(), ride, score);
    }
    if (!line) return;
    std::string text = "STUNT SCORE " + StuntCallouts::thousands(score) + "   +" + StuntCallouts::thousands(paid) + " GOLD";
    if (newBest) text += "   NEW BEST";
    else if (const int best = StuntRecords::best(DataFolder::path(), ride); best > 0) text += "   BEST " + StuntCallouts::thousands(best);
    line->text = text;
}

} // namespace vd
