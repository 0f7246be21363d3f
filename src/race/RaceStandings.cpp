/*
 * Works out the player's gates, lap and place from state that other components own. At the start
 * it lays out the level's gates in riding order and decides whether the ride has laps; from then
 * on each query recounts from the gates' passed flags, the director's lap count and the catch-up's
 * gaps. The one result it stores while riding is a sprint's finishing place, which the physics
 * step fixes once so that later arrivals cannot change it.
 */
#include "race/RaceStandings.h"

#include "ai/Kovo_AICarController.h"
#include "platform/core/GameObject.h"
#include "profile/MConstants.h"
#include "race/CheckPoint.h"
#include "race/FinishPointMechanism.h"
#include "race/LevelsManager.h"
#include "race/RaceCatchUp.h"
#include "race/Velk_Demo.h"

#include <algorithm>

namespace vd {
namespace {

// The gates from the start gate on, following each one's next: every lap's in a lap race.
std::vector<ObjectRef<CheckPoint>> chainOf(const GameObject& root) {
    const std::vector<CheckPoint*> gates = root.getComponentsInChildren<CheckPoint>(true);
    const auto first = std::find_if(gates.begin(), gates.end(), [](const CheckPoint* g) { return g->isStartPoint; });
    std::vector<ObjectRef<CheckPoint>> chain;
    // The size limit ends the walk when the links loop back; without a start gate the chain stays
    // empty.
    for (CheckPoint* gate = first == gates.end() ? nullptr : *first; gate && chain.size() < gates.size();
         gate = gate->nextPoint ? gate->nextPoint->getComponent<CheckPoint>() : nullptr)
        chain.emplace_back(gate);
    return chain;
}

bool isHome(const ObjectRef<GameObject>& bike) {
    const auto* rider = bike ? bike->getComponent<Kovo_AICarController>() : nullptr;
    return rider && rider->finished;
}

} // namespace

void RaceStandings::start() {
    catchUp_ = GameObject::findObjectOfType<RaceCatchUp>();
    const LevelsManager* director = LevelsManager::instance.get();
    const Level* level = director && MConstants::CurrentGameMode != GAME_MODES::FREE ? director->playedLevel() : nullptr;
    if (!level) return;
    chain_ = chainOf(level->gameObject());
    // A finish line that is not the checker kind makes this a lap race, even if inactive. At least
    // 1 lap is stored, so isLapRace() holds and gatesTotal() never divides by zero.
    for (const FinishPointMechanism* line : level->gameObject().getComponentsInChildren<FinishPointMechanism>(true))
        if (!line->isfinishLineCorectChecker) laps_ = std::max(1, director->currentLevelsNumbersOfLaps);
}

// A sprint's place is settled as the player reaches the finish: later arrivals are behind.
void RaceStandings::fixedUpdate() {
    // Zero means not settled yet. With two riders home as the last gate is passed, the place is 3.
    if (isRace() && !isLapRace() && finishPlace_ == 0 && !chain_.empty() && chainPassed() == static_cast<int>(chain_.size()))
        finishPlace_ = std::min(ridersHome() + 1, riders());
}

int RaceStandings::chainPassed() const {
    int passed = 0;
    // Stops at the first gate not passed or gone, so a later gate passed out of turn does not
    // count.
    while (passed < static_cast<int>(chain_.size()) && chain_[static_cast<std::size_t>(passed)] &&
           chain_[static_cast<std::size_t>(passed)]->passed())
        ++passed;
    return passed;
}

int RaceStandings::gatesTotal() const {
    const int all = static_cast<int>(chain_.size());
    return isLapRace() ? all / laps_ : all;
}

int RaceStandings::gatesPassed() const {
    const int passed = chainPassed();
    if (!isLapRace()) return passed;
    // Takes off the gates of the laps before: with 12 gates over 3 laps, 6 passed on lap 2 gives 6
    // - 4 = 2. The clamp covers moments when the gate count and the line's lap count disagree.
    return std::clamp(passed - (lap() - 1) * gatesTotal(), 0, gatesTotal());
}

int RaceStandings::lapsCounted() const { return LevelsManager::instance ? LevelsManager::instance->PlayerLaps : 0; }

int RaceStandings::lap() const {
    if (!isLapRace()) return 0;
    return std::clamp(lapsCounted(), 1, laps_); // the start's crossing opens lap 1
}

bool RaceStandings::isRace() const {
    return MConstants::CurrentGameMode == GAME_MODES::CARTOON && Velk_Demo::instance && !Velk_Demo::instance->Aivechicles.empty();
}

int RaceStandings::riders() const {
    if (!Velk_Demo::instance) return 1;
    const auto& bikes = Velk_Demo::instance->Aivechicles;
    return 1 + static_cast<int>(std::count_if(bikes.begin(), bikes.end(), [](const auto& b) { return static_cast<bool>(b); }));
}

// Riders home before the player: the line counts them in a lap race, the finish gate in a sprint.
int RaceStandings::ridersHome() const {
    if (isLapRace()) return LevelsManager::instance ? LevelsManager::instance->totalVehicleReachedBeforePlayer : 0;
    // Needs the spawner to exist; both callers check isRace() first.
    const auto& bikes = Velk_Demo::instance->Aivechicles;
    return static_cast<int>(std::count_if(bikes.begin(), bikes.end(), isHome));
}

int RaceStandings::place() const {
    // A settled place wins over the live estimate: the director's in a lap race, then the sprint's
    // stored one.
    if (!isRace()) return 0;
    const LevelsManager* director = LevelsManager::instance.get();
    if (isLapRace() && director && director->PlayerPosition > 0) return director->PlayerPosition;
    if (finishPlace_ > 0) return finishPlace_;
    int ahead = ridersHome();
    if (catchUp_)
        for (const RaceCatchUp::RiderGap& r : catchUp_->riders())
            if (r.rider && !r.rider->finished && r.gap > 0.0f) ++ahead;
    return std::clamp(ahead + 1, 1, riders());
}

} // namespace vd
