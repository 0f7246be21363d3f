#include "race/RaceCatchUp.h"

#include "profile/MConstants.h"
#include "race/CheckPoint.h"
#include "race/LevelsManager.h"
#include "race/Velk_Demo.h"

#include <algorithm>

namespace vd {
namespace {

constexpr float kBehindFree = 10.0f; // m behind the player a rider may be at its own pace
constexpr float kBehindFull = 50.0f; // m behind from which it gets the whole boost
constexpr float kBoost = 0.12f;      // share of its speed limit added at most
constexpr float kAheadFree = 25.0f;  // m ahead a rider may be at its own pace
constexpr float kAheadFull = 85.0f;  // m ahead from which it eases off the most
constexpr float kEase = 0.15f;       // share of its speed limit taken off at most

// 0 at `from`, rising evenly to 1 at `to` and staying there.
float ramp(float x, float from, float to) { return std::clamp((x - from) / (to - from), 0.0f, 1.0f); }

// The start marker, then the marker of every gate of the chain from the start gate on.
std::vector<glm::vec3> coursePoints(const Level& level) {
    std::vector<glm::vec3> points;
    if (level.LastKnownPosition) points.push_back(level.LastKnownPosition->transform().position());
    const CheckPoint* gate = nullptr;
    for (const CheckPoint* c : level.gameObject().getComponentsInChildren<CheckPoint>(true))
        if (c->isStartPoint) gate = c;
    for (int guard = 0; gate && guard < 10000; ++guard) {
        if (gate->target) points.push_back(gate->target->transform().position());
        gate = gate->nextPoint ? gate->nextPoint->getComponent<CheckPoint>() : nullptr;
    }
    return points;
}

} // namespace

float RaceCatchUp::paceShare(float gap) {
    return 1.0f + kBoost * ramp(-gap, kBehindFree, kBehindFull) - kEase * ramp(gap, kAheadFree, kAheadFull);
}

bool RaceCatchUp::setUp() {
    if (course_) return true;
    const Velk_Demo* spawner = Velk_Demo::instance.get();
    const Level* level = LevelsManager::instance ? LevelsManager::instance->playedLevel() : nullptr;
    if (!spawner || !level) return false;
    std::vector<glm::vec3> points = coursePoints(*level);
    if (points.size() < 2) return false;
    course_.emplace(std::move(points));
    for (const auto& bike : spawner->Aivechicles)
        if (bike)
            if (auto* rider = bike->getComponent<Kovo_AICarController>()) riders_.emplace_back().rider = rider;
    return true;
}

void RaceCatchUp::fixedUpdate() {
    if (!MConstants::isGameStarted || MConstants::isGameOver || !setUp()) return;
    const GameObject* player = Velk_Demo::instance ? Velk_Demo::instance->newVehicle.get() : nullptr;
    if (!player) return;
    const float mine = course_->progress(player->transform().position(), playerLeg_);
    const bool twoThirds = mine >= course_->length() * 2.0f / 3.0f;
    for (RiderGap& r : riders_) {
        Kovo_AICarController* rider = r.rider.get();
        if (!rider) continue;
        r.gap = course_->progress(rider->transform().position(), r.leg) - mine;
        rider->paceScale = paceShare(r.gap);
        if (twoThirds && !r.atTwoThirds) r.atTwoThirds = r.gap;
    }
}

} // namespace vd
