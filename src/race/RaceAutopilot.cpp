#include "race/RaceAutopilot.h"

#include "bicycle/PlayerHub.h"
#include "bicycle/bicycle_code.h"
#include "platform/core/Time.h"
#include "race/CheckPoint.h"
#include "race/CheckPointController.h"
#include "race/RaceBotRoutine.h"
#include "race/Velk_Demo.h"

#include <algorithm>
#include <cmath>

namespace vd {
namespace {

constexpr float kWalkingPace = 3.0f;   // km/h
constexpr float kLyingOverUp = 0.5f;   // the frame's up axis this low counts as lying over
constexpr int kRestartFrames = 3;      // held over a few frames so a physics step reads it

float flatAngle(glm::vec3 a, glm::vec3 b) { // degrees between two directions seen from above
    return glm::degrees(std::abs(std::atan2(a.x * b.z - a.z * b.x, a.x * b.x + a.z * b.z)));
}

} // namespace

void RaceAutopilot::start() {
    ObjectRef<GameObject> hubObject;
    linkPlayerHub(hubObject, hub_, "RaceAutopilot");
}

// The gate after the one the guide arrow points to (its marker), if the chain goes on.
const GameObject* RaceAutopilot::gateAfter(const GameObject& target) {
    const Transform* gate = target.transform().parent();
    const auto* point = gate_.of(gate ? &gate->gameObject() : nullptr);
    const auto* nextPoint = nextGate_.of(point ? point->nextPoint.get() : nullptr);
    return nextPoint ? nextPoint->target.get() : nullptr;
}

void RaceAutopilot::takeReset(controlHub& hub) {
    if (!Velk_Demo::instance) return;
    Velk_Demo::instance->ResetCar();
    restartFrames_ = kRestartFrames; // back on the wheels, the rider back on the bicycle
    hub.restartBike = true;
    slowFor_ = downFor_ = 0.0f;
}

void RaceAutopilot::drive(controlHub& hub) {
    GameObject* vehicle = Velk_Demo::instance ? Velk_Demo::instance->newVehicle.get() : nullptr;
    const bicycle_code* bike = bike_.of(vehicle);
    const GameObject* target = CheckPointController::instance ? CheckPointController::instance->targetCheckPoint.get() : nullptr;
    if (!target) target = endlessTrackBlock(block_); // free riding: round the track by its block triggers
    if (!bike || !target) return;

    const float dt = Time::deltaTime();
    const Transform& t = vehicle->transform();
    const bool lyingOver = (t.rotation() * glm::vec3(0, 1, 0)).y < kLyingOverUp;
    downFor_ = bike->crashed || lyingOver ? downFor_ + dt : 0.0f;
    slowFor_ = bike->bikeSpeed < kWalkingPace ? slowFor_ + dt : 0.0f;
    const bool fell = Velk_Demo::instance->resetBtn && Velk_Demo::instance->resetBtn->activeSelf() &&
                      !Velk_Demo::instance->reviveText->text.empty();
    if (fell || downFor_ > crashedSeconds || slowFor_ > stuckSeconds) return takeReset(hub);

    // Near a gate where the course bends, it turns in early, aiming past the gate along the next
    // leg (less so the sharper the bend, so that it still rides through the gate), and it brakes
    // before a hairpin, as a rider who knows the course would.
    glm::vec3 aim = target->transform().position();
    float bend = 0.0f; // degrees the course turns at the gate ahead
    if (const GameObject* after = gateAfter(*target)) {
        const glm::vec3 toGate = aim - t.position();
        const glm::vec3 onward = after->transform().position() - aim;
        bend = flatAngle(toGate, onward);
        const float nearness = std::clamp(1.0f - glm::length(glm::vec2(toGate.x, toGate.z)) / turnInDistance, 0.0f, 1.0f);
        const float reach = turnInReach * nearness * std::clamp((120.0f - bend) / 60.0f, 0.0f, 1.0f);
        if (glm::length(onward) > 0.1f) aim += glm::normalize(onward) * reach;
    }
    // The aim in the bicycle's own frame: +x right, +z ahead.
    const glm::vec3 local = glm::inverse(t.rotation()) * (aim - t.position());
    const float off = glm::degrees(std::atan2(local.x, local.z)); // degrees, + to the right
    hub.Horizontal = std::clamp(off / fullSteerAngle, -1.0f, 1.0f);
    const float distance = glm::length(glm::vec2(target->transform().position().x - t.position().x,
                                                 target->transform().position().z - t.position().z));
    const float bendShare = distance < brakeDistance ? std::clamp((bend - 60.0f) / 60.0f, 0.0f, 1.0f) : 0.0f;
    const float share = std::max(std::clamp((std::abs(off) - 8.0f) / 40.0f, 0.0f, 1.0f), bendShare);
    float wanted = cruiseSpeed + (cornerSpeed - cruiseSpeed) * share; // km/h
    // A slower rider close ahead on its line: it holds back to that rider's pace.
    const glm::quat toLocal = glm::inverse(t.rotation());
    const auto& others = Velk_Demo::instance->Aivechicles;
    otherBikes_.resize(others.size());
    for (std::size_t i = 0; i < others.size(); ++i) {
        const GameObject* other = others[i].get();
        const bicycle_code* otherBike = other && other->activeInHierarchy() ? otherBikes_[i].of(other) : nullptr;
        if (!otherBike) continue;
        const glm::vec3 r = toLocal * (other->transform().position() - t.position());
        if (r.z > 0.5f && r.z < followDistance && std::abs(r.x) < 1.2f) wanted = std::min(wanted, otherBike->bikeSpeed);
    }
    if (bike->bikeSpeed < wanted) hub.Vertical = 0.88f; // just under the strongest pedalling
    else if (bike->bikeSpeed > wanted + 6.0f) hub.Vertical = -0.6f;
    else hub.Vertical = 0.0f;
}

void RaceAutopilot::lateUpdate() {
    controlHub* hub = hub_.get();
    if (!hub) return;
    hub->Vertical = hub->Horizontal = 0.0f;
    hub->restartBike = restartFrames_ > 0;
    if (restartFrames_ > 0) --restartFrames_;
    if (raceBotMayRide(quitWhenSettled)) drive(*hub);
}

} // namespace vd
