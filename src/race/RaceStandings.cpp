#include "race/RaceStandings.h"

#include "ai/Kovo_AICarController.h"
#include "platform/core/GameObject.h"
#include "profile/MConstants.h"
#include "race/CheckPoint.h"
#include "race/FinishPointMechanism.h"
#include "race/LevelsManager.h"
#include "race/Velk_Demo.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace vd {
namespace {

// An AI rider this close to the gate ending its stretch is on the next one, even if it cut the
// corner before reaching the gate's line.
constexpr float kGateReach = 6.0f; // m

const Kovo_AICarController* riderOf(const ObjectRef<GameObject>& bike) { return bike ? bike->getComponent<Kovo_AICarController>() : nullptr; }

// The gates from the start gate on, following each one's next: every lap's in a lap race.
std::vector<ObjectRef<CheckPoint>> chainOf(const GameObject& root) {
    const std::vector<CheckPoint*> gates = root.getComponentsInChildren<CheckPoint>(true);
    const auto first = std::find_if(gates.begin(), gates.end(), [](const CheckPoint* g) { return g->isStartPoint; });
    std::vector<ObjectRef<CheckPoint>> chain;
    for (const CheckPoint* gate = first == gates.end() ? nullptr : *first; gate && chain.size() < gates.size();
         gate = gate->nextPoint ? gate->nextPoint->getComponent<CheckPoint>() : nullptr)
        chain.emplace_back(const_cast<CheckPoint*>(gate));
    return chain;
}

glm::vec3 markerOf(const CheckPoint& gate) { return (gate.target ? *gate.target : gate.gameObject()).transform().position(); }

} // namespace

float RaceStandings::along(const std::vector<glm::vec3>& points, int segment, glm::vec3 position) {
    float metres = 0.0f;
    const int last = static_cast<int>(points.size()) - 1;
    for (int i = 0; i < std::min(segment, last); ++i) metres += glm::distance(points[i], points[i + 1]);
    if (segment < 0 || segment >= last) return metres;
    const glm::vec3 a = points[static_cast<std::size_t>(segment)], b = points[static_cast<std::size_t>(segment + 1)];
    const float length = glm::distance(a, b);
    if (length <= 0.0f) return metres;
    return metres + std::clamp(glm::dot(position - a, (b - a) / length), 0.0f, length);
}

void RaceStandings::start() {
    const LevelsManager* director = LevelsManager::instance.get();
    if (!director) return;
    const Level* level = MConstants::CurrentGameMode == GAME_MODES::FREE ? nullptr : director->playedLevel();
    if (!level) return;
    const GameObject* root = &level->gameObject();
    chain_ = chainOf(*root);
    course_.push_back(level->LastKnownPosition ? level->LastKnownPosition->transform().position() : root->transform().position());
    for (const auto& gate : chain_) course_.push_back(markerOf(*gate));
    for (const FinishPointMechanism* line : root->getComponentsInChildren<FinishPointMechanism>(true))
        if (!line->isfinishLineCorectChecker) laps_ = std::max(1, director->currentLevelsNumbersOfLaps);
}

void RaceStandings::fixedUpdate() {
    if (!isRace()) return;
    const auto& bikes = Velk_Demo::instance->Aivechicles;
    aiSegment_.resize(bikes.size(), 0);
    const int lastSegment = static_cast<int>(course_.size()) - 2;
    for (std::size_t i = 0; i < bikes.size(); ++i) {
        if (!bikes[i]) continue;
        const glm::vec3 at = bikes[i]->transform().position();
        int& segment = aiSegment_[i];
        while (segment < lastSegment) {
            const glm::vec3 end = course_[static_cast<std::size_t>(segment + 1)];
            const bool past = along(course_, segment, at) >= along(course_, segment + 1, end);
            if (!past && glm::distance(at, end) > kGateReach) break;
            ++segment;
        }
    }
    // A sprint's place is settled as the player reaches the finish: later arrivals are behind.
    if (!isLapRace() && finishPlace_ == 0 && !chain_.empty() && chainPassed() == static_cast<int>(chain_.size()))
        finishPlace_ = std::min(ridersHome() + 1, riders());
}

// Riders home before the player: the line counts them in a lap race, the finish gate in a sprint.
int RaceStandings::ridersHome() const {
    if (isLapRace()) return LevelsManager::instance ? LevelsManager::instance->totalVehicleReachedBeforePlayer : 0;
    const auto& bikes = Velk_Demo::instance->Aivechicles;
    return static_cast<int>(std::count_if(bikes.begin(), bikes.end(), [](const auto& b) {
        const Kovo_AICarController* rider = riderOf(b);
        return rider && rider->finished;
    }));
}

int RaceStandings::chainPassed() const {
    int passed = 0;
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
    return std::clamp(passed - (lap() - 1) * gatesTotal(), 0, gatesTotal());
}

int RaceStandings::lapsCounted() const { return LevelsManager::instance ? LevelsManager::instance->PlayerLaps : 0; }

int RaceStandings::lap() const {
    if (!isLapRace()) return 0;
    return std::clamp(lapsCounted(), 1, laps_); // the start's crossing opens lap 1
}

bool RaceStandings::isRace() const {
    return MConstants::CurrentGameMode == GAME_MODES::CARTOON && Velk_Demo::instance && !Velk_Demo::instance->Aivechicles.empty() &&
           course_.size() >= 2;
}

int RaceStandings::riders() const {
    if (!Velk_Demo::instance) return 1;
    const auto& bikes = Velk_Demo::instance->Aivechicles;
    return 1 + static_cast<int>(std::count_if(bikes.begin(), bikes.end(), [](const auto& b) { return static_cast<bool>(b); }));
}

const GameObject* RaceStandings::player() const { return Velk_Demo::instance ? Velk_Demo::instance->newVehicle.get() : nullptr; }

float RaceStandings::playerProgress() const {
    const GameObject* bike = player();
    return bike ? along(course_, chainPassed(), bike->transform().position()) : 0.0f;
}

int RaceStandings::place() const {
    if (!isRace()) return 0;
    const LevelsManager* director = LevelsManager::instance.get();
    if (isLapRace() && director && director->PlayerPosition > 0) return director->PlayerPosition;
    if (finishPlace_ > 0) return finishPlace_;
    int ahead = ridersHome();
    const float mine = playerProgress();
    const auto& bikes = Velk_Demo::instance->Aivechicles;
    for (std::size_t i = 0; i < bikes.size() && i < aiSegment_.size(); ++i) {
        const Kovo_AICarController* rider = riderOf(bikes[i]);
        if (!bikes[i] || (rider && rider->finished)) continue;
        if (along(course_, aiSegment_[i], bikes[i]->transform().position()) > mine) ++ahead;
    }
    return std::clamp(ahead + 1, 1, riders());
}

} // namespace vd
