#include "race/KeyboardRider.h"

#include "bicycle/bicycle_code.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "race/CheckPointController.h"
#include "race/RaceBotRoutine.h"
#include "race/Velk_Demo.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

namespace vd {
namespace {

constexpr double kMemorySeconds = 1.0;  // s of sights kept; far more than the reaction time
constexpr double kRateSpan = 0.1;       // s over which it judges how fast the bearing turns
constexpr float kSpeedMargin = 2.0f;    // km/h either side of the speed it wants where it just rolls
constexpr float kCommitDistance = 4.0f; // m from a gate where it stops correcting and rides through

} // namespace

const GameObject* KeyboardRider::nextGate() {
    if (CheckPointController::instance)
        if (const GameObject* gate = CheckPointController::instance->targetCheckPoint.get()) return gate;
    return endlessTrackBlock(block_);
}

bool KeyboardRider::look(Sight& sight) {
    GameObject* vehicle = Velk_Demo::instance ? Velk_Demo::instance->newVehicle.get() : nullptr;
    const bicycle_code* bike = bike_.of(vehicle);
    const GameObject* gate = nextGate();
    if (!bike || !gate) return false;
    const Transform& t = vehicle->transform();
    const glm::vec3 local = glm::inverse(t.rotation()) * (gate->transform().position() - t.position()); // +x right, +z ahead
    sight.time = Time::time();
    sight.gate = gate;
    sight.bearing = glm::degrees(std::atan2(local.x, local.z));
    sight.distance = glm::length(glm::vec2(local.x, local.z));
    sight.speed = bike->bikeSpeed;
    const glm::vec3 facing = glm::inverse(t.rotation()) * (gate->transform().rotation() * glm::vec3(0, 0, 1));
    sight.gateTurn = std::remainder(glm::degrees(std::atan2(facing.x, facing.z)) - sight.bearing, 360.0f);
    return true;
}

bool KeyboardRider::recall(Sight& sight, float& bearingRate) const {
    const double now = Time::time();
    const auto seen = std::find_if(sights_.rbegin(), sights_.rend(), [&](const Sight& s) { return now - s.time >= reactionSeconds - 1e-6; });
    if (seen == sights_.rend()) return false;
    sight = *seen;
    bearingRate = 0.0f;
    const auto before = std::find_if(seen, sights_.rend(), [&](const Sight& s) { return sight.time - s.time >= kRateSpan - 1e-6; });
    if (before != sights_.rend() && before->gate == sight.gate) {
        const float turned = std::remainder(sight.bearing - before->bearing, 360.0f);
        bearingRate = turned / static_cast<float>(sight.time - before->time);
    }
    return true;
}

void KeyboardRider::steer(const Sight& seen, float bearingRate) {
    const double now = Time::time();
    const float side = static_cast<float>(steering_);
    if (seen.distance <= kCommitDistance) { // close to the gate it rides through as it is
        steering_ = 0;
        return;
    }
    if (steering_ != 0) {
        // A tap ends when its time is up; a long turn once the gate is reckoned to come onto the
        // nose by the time letting go has taken: what it saw, moved on by how fast the bearing
        // turned, over its reaction and the bicycle's answer.
        const float ahead = seen.bearing + bearingRate * (reactionSeconds + settleSeconds);
        if (tapEnds_ > 0.0 ? now >= tapEnds_ : ahead * side <= 0.0f) {
            steering_ = 0;
            lookAgainAt_ = now + reactionSeconds + settleSeconds;
        }
        return;
    }
    if (now < lookAgainAt_ && seen.gate == aimedAt_) return; // still to see what the last press did
    const float bearing = seen.bearing + bearingRate * reactionSeconds; // where the gate lies by now
    if (std::abs(bearing) <= aimTolerance) return;
    steering_ = bearing > 0.0f ? 1 : -1;
    aimedAt_ = seen.gate;
    tapEnds_ = std::abs(bearing) < longTurnFrom ? now + std::abs(bearing) / tapTurnRate + tapLag : 0.0;
}

void KeyboardRider::ride(const Sight& seen, float bearingRate) {
    steer(seen, bearingRate);
    hold(Right, steering_ > 0);
    hold(Left, steering_ < 0);

    // As fast as the turn to the gate allows: the circle that meets the gate from the present
    // heading, taken within the turn rate and the grip it reckons with; and slow enough at a gate
    // that stands turned across the line (the course bends there) to make the bend after it.
    const float off = glm::radians(std::min(std::abs(seen.bearing), 179.0f));
    const float radius = off < 1e-3f ? 1e9f : seen.distance / (2.0f * std::sin(off)); // m
    float wanted = 3.6f * std::min(glm::radians(turnRate) * radius, std::sqrt(sideGrip * radius)); // km/h
    const float bend = std::clamp((2.0f * std::abs(seen.gateTurn) - 60.0f) / 60.0f, 0.0f, 1.0f); // 0: gentle, 1: doubles back
    if (bend > 0.0f) {
        const float corner = hairpinSpeed / bend; // km/h at the gate
        const float inReach = std::sqrt(corner / 3.6f * corner / 3.6f + 2.0f * brakingRate * seen.distance); // m/s it can still shed in time
        wanted = std::min(wanted, 3.6f * inReach);
    }
    const bool pedal = seen.speed < wanted - kSpeedMargin;
    const bool brake = seen.speed > wanted + kSpeedMargin && seen.speed > lowestBrakingSpeed;
    hold(Pedal, pedal);
    hold(Brake, brake);
}

void KeyboardRider::lateUpdate() {
    if (!raceBotMayRide(quitWhenSettled)) {
        letGoOfEverything();
        return;
    }
    Sight sight;
    if (look(sight)) sights_.push_back(sight);
    while (!sights_.empty() && Time::time() - sights_.front().time > kMemorySeconds) sights_.pop_front();
    float bearingRate = 0.0f;
    if (recall(sight, bearingRate)) ride(sight, bearingRate);
}

void KeyboardRider::onDisable() { letGoOfEverything(); }

void KeyboardRider::hold(Key key, bool down) {
    static constexpr std::array<const char*, KeyCount> kNames{"w", "s", "a", "d"};
    if (held_[key] == down) return;
    held_[key] = down;
    Input::setKey(kNames[key], down);
}

void KeyboardRider::letGoOfEverything() {
    for (int key = 0; key < KeyCount; ++key) hold(static_cast<Key>(key), false);
    steering_ = 0;
}

} // namespace vd
