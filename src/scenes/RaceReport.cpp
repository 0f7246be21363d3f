/*
 * Registers a report section that reads the race's live objects when the section is produced, not
 * when the scene is built. It picks the level or free-ride root, counts coins and checkpoints
 * beneath it, then adds the player's place, the visible texts and an entry for each AI rider still
 * present. The checkpoint count is also used by the replay outcome, so changing how it counts
 * changes replay digests too.
 */
#include "scenes/RaceReport.h"
#include "ai/Kovo_AICarController.h"
#include "platform/core/Report.h"
#include "platform/ui/Text.h"
#include "profile/MConstants.h"
#include "race/CheckPoint.h"
#include "race/CoinCollector.h"
#include "race/FreemodeLevels.h"
#include "race/GameOverMenuManager.h"
#include "race/HudMenuManager.h"
#include "race/LevelsManager.h"
#include "race/RaceCatchUp.h"
#include "race/Timer.h"
#include "race/Velk_Demo.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace vd {
namespace {

// Taken coins are the ones that have hidden themselves.
int coinsTaken(const GameObject& root) {
    int n = 0;
    // The search must include inactive objects, or taken coins would not be found at all. Testing
    // the coin's own flag keeps one under a hidden parent from counting as taken.
    for (const CoinCollector* c : root.getComponentsInChildren<CoinCollector>(true)) n += c->gameObject().activeSelf() ? 0 : 1;
    return n;
}

// Every text the race's screen shows, by its path under the canvas: what the player reads.
nlohmann::json shownTexts() {
    nlohmann::json texts = nlohmann::json::object();
    const GameObject* canvas = GameObject::find("RaceCanvas");
    if (!canvas || !canvas->activeInHierarchy()) return texts;
    // The trailing slash is cut off with the canvas path, so a text at RaceCanvas/Position is
    // keyed as Position.
    const std::string prefix = canvas->path() + "/";
    for (const Text* text : canvas->getComponentsInChildren<Text>(false))
        if (!text->text.empty()) texts[text->gameObject().path().substr(prefix.size())] = text->text;
    return texts;
}

// Keeps two decimals: 3.14159 becomes 3.14.
double tenths(float v) { return std::round(static_cast<double>(v) * 100.0) / 100.0; }

void reportRace(nlohmann::json& out, double buildSeconds) {
    const LevelsManager* director = LevelsManager::instance.get();
    if (!director || !HudMenuManager::instance) {
        out = nullptr;
        return;
    }
    // In free riding there is no played level, so the counts below run over the free-ride root
    // instead. With neither root they are 0.
    const Level* level = MConstants::CurrentGameMode == GAME_MODES::FREE ? nullptr : director->playedLevel();
    const GameObject* root = level ? &level->gameObject() : director->freeModeLevel.get();
    out["outcome"] = !MConstants::isGameOver ? "running" : MConstants::isPlayerWin ? "won" : "lost";
    out["clock"] = Timer::Instance ? tenths(Timer::Instance->time) : 0.0;
    out["health"] = HudMenuManager::instance->currentHealth;
    out["checkpoints_passed"] = root ? checkpointsPassed(*root) : 0;
    out["coins"] = root ? coinsTaken(*root) : 0;
    out["resets"] = Velk_Demo::instance ? Velk_Demo::instance->resetCount : 0;
    if (const GameObject* bike = Velk_Demo::instance ? Velk_Demo::instance->newVehicle.get() : nullptr)
        out["player_height"] = tenths(bike->transform().position().y); // m: far below the track means it fell through
    // The finishing place: the lap count's in a lap race, else the order at the finish.
    if (director->PlayerPosition > 0) out["place"] = director->PlayerPosition;
    else if (!MConstants::isGameOver || !MConstants::isPlayerWin) out["place"] = nullptr;
    else if (const auto* results = GameObject::findObjectOfType<GameOverMenuManager>(true); results && results->finishPlace > 0)
        out["place"] = results->finishPlace; // the results screen has counted the riders home since
    else out["place"] = MConstants::finnishcount > 0 ? nlohmann::json(MConstants::finnishcount) : nlohmann::json(nullptr);
    if (const auto* endless = root && !level ? root->getComponent<FreemodeLevels>() : nullptr) out["blocks_passed"] = endless->blocksPassed;
    out["screen"] = shownTexts();
    // Seconds to milliseconds with one decimal: 1.23456 s becomes 12346 after rounding, then
    // 1234.6.
    out["load_ms"] = std::round(buildSeconds * 10000.0) / 10.0;
    out["ai"] = nlohmann::json::array();
    // The scene adds this component only in CARTOON mode, so in other modes the course length and
    // rider gaps are left out.
    const auto* catchUp = GameObject::findObjectOfType<RaceCatchUp>();
    if (catchUp) out["course_m"] = tenths(catchUp->courseLength());
    if (Velk_Demo::instance)
        for (const auto& rider : Velk_Demo::instance->Aivechicles) {
            // Riders that no longer exist are skipped, so the array can be shorter than the
            // spawner's list.
            if (!rider) continue;
            nlohmann::json entry{{"name", rider->name()}};
            // A rider without this controller is still listed, by name alone.
            if (const auto* ai = rider->getComponent<Kovo_AICarController>()) {
                entry.update({{"waypoints_passed", ai->totalWaypointPassed},
                              {"laps", ai->lap},
                              {"longest_stuck_s", tenths(ai->longestStuckSeconds)},
                              {"resets", ai->resets},
                              {"finished", ai->finished},
                              {"finish_clock", ai->finished ? nlohmann::json(tenths(ai->finishClock)) : nlohmann::json()}});
                // m ahead of the player (behind when negative), now and at two thirds of its race.
                for (const auto& gap : catchUp ? catchUp->riders() : std::vector<RaceCatchUp::RiderGap>{})
                    if (gap.rider.get() == ai)
                        entry.update({{"gap_m", tenths(gap.gap)},
                                      {"gap_two_thirds_m", gap.atTwoThirds ? nlohmann::json(tenths(*gap.atTwoThirds)) : nlohmann::json()}});
            }
            out["ai"].push_back(std::move(entry));
        }
}

} // namespace

int checkpointsPassed(const GameObject& root) {
    int n = 0;
    // Inactive checkpoints are searched too, so one that is hidden still counts once passed.
    for (const CheckPoint* c : root.getComponentsInChildren<CheckPoint>(true)) n += c->passed() ? 1 : 0;
    return n;
}

void addRaceReport(double buildSeconds) {
    // The build time is captured by value because the callback outlives this call.
    Report::addSection("race", [buildSeconds](nlohmann::json& out) { reportRace(out, buildSeconds); });
}

} // namespace vd
