#include "race/StuntRider.h"

#include "bicycle/PlayerHub.h"
#include "bicycle/bicycle_code.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/WheelCollider.h"
#include "race/CheckPointController.h"
#include "race/JumpLip.h"
#include "race/RaceBotRoutine.h"
#include "race/Velk_Demo.h"

#include <algorithm>
#include <cmath>

namespace vd {
namespace {

constexpr float kWalkingPace = 3.0f; // km/h
constexpr float kReach = 120.0f;     // m within which it looks for a jump
constexpr int kRestartFrames = 3;    // held over a few frames so a physics step reads it

glm::vec3 flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }

bool onBothWheels(const bicycle_code& b) {
    return b.coll_frontWheel && b.coll_rearWheel && b.coll_frontWheel->isGrounded() && b.coll_rearWheel->isGrounded();
}

} // namespace

void StuntRider::start() {
    ObjectRef<GameObject> hubObject;
    linkPlayerHub(hubObject, hub_, "StuntRider");
}

void StuntRider::update() {
    // A key pressed in this frame's update is seen by the pedals' update after it; let go the
    // frame after.
    if (Input::getKey("n")) Input::setKey("n", false);
    if (pressN_) {
        Input::setKey("n", true);
        pressN_ = false;
        ++flipsPressed;
    }
}

// The nearest jump ahead, not yet flown, whose line the bicycle is still behind the foot of.
const JumpLip* StuntRider::nextLip(const GameObject& bike) {
    const JumpLip* best = nullptr;
    float bestDistance = kReach;
    for (const JumpLip* lip : lips_.get()) {
        if (std::any_of(done_.begin(), done_.end(), [&](const auto& d) { return d.get() == lip; })) continue;
        const glm::vec3 to = flat(lip->transform().position() - bike.transform().position());
        const float along = -glm::dot(to, flat(lip->transform().forward()));
        const float distance = glm::length(to);
        if (along < -lip->foot && distance < bestDistance) {
            best = lip;
            bestDistance = distance;
        }
    }
    return best;
}

void StuntRider::steerFor(glm::vec3 aim, const GameObject& bike, controlHub& hub) const {
    const glm::vec3 local = glm::inverse(bike.transform().rotation()) * (aim - bike.transform().position());
    hub.Horizontal = std::clamp(glm::degrees(std::atan2(local.x, local.z)) / fullSteerAngle, -1.0f, 1.0f);
}

void StuntRider::pedalTo(float kmh, const bicycle_code& bike, controlHub& hub) const {
    // Just under the strongest pedalling, which pulls the front wheel up: it could not steer.
    hub.Vertical = bike.bikeSpeed < kmh ? 0.88f : bike.bikeSpeed > kmh + 8.0f ? -0.6f : 0.0f;
}

void StuntRider::ride(controlHub& hub) {
    GameObject* vehicle = Velk_Demo::instance ? Velk_Demo::instance->newVehicle.get() : nullptr;
    const bicycle_code* bike = bike_.of(vehicle);
    if (!bike) return;
    const float dt = Time::deltaTime();
    const bool lyingOver = vehicle->transform().up().y < 0.5f;
    downFor_ = bike->crashed || (lyingOver && !jumping_) ? downFor_ + dt : 0.0f;
    slowFor_ = bike->bikeSpeed < kWalkingPace ? slowFor_ + dt : 0.0f;
    if (downFor_ > crashedSeconds || slowFor_ > stuckSeconds) {
        if (jumping_) done_.push_back(jumping_); // a jump it crashed off is not tried again; a fall on the way to one is
        jumping_ = target_ = nullptr;
        Velk_Demo::instance->ResetCar();
        restartFrames_ = kRestartFrames;
        slowFor_ = downFor_ = 0.0f;
        return;
    }
    if (jumping_) { // in the air, or landing: hands off
        groundedFor_ = onBothWheels(*bike) ? groundedFor_ + dt : 0.0f;
        if (groundedFor_ >= landedSeconds) {
            done_.push_back(jumping_);
            jumping_ = target_ = nullptr;
        }
        return;
    }
    const Transform& t = vehicle->transform();
    if (!target_) target_ = const_cast<JumpLip*>(nextLip(*vehicle));
    if (const JumpLip* lip = target_.get()) {
        const glm::vec3 forward = glm::normalize(flat(lip->transform().forward()));
        const glm::vec3 at = lip->transform().position();
        const float along = glm::dot(flat(t.position() - at), forward); // m, negative before the lip
        steerFor(at + forward * std::min(along + lookAhead, 0.0f), *vehicle, hub);
        const float off = glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(flat(t.forward())), forward), -1.0f, 1.0f)));
        const bool onRunUp = along > -(lip->foot + lip->runUp);
        pedalTo(onRunUp ? runUpSpeed : cruiseSpeed, *bike, hub);
        // Lined up on the run-up, it pedals its hardest: the front wheel lifts, but there is no
        // more steering to do.
        const float aside = std::abs(glm::dot(flat(t.position() - at), glm::vec3(forward.z, 0.0f, -forward.x))); // m off the line
        if (onRunUp && off < 1.5f && aside < 0.3f && hub.Vertical > 0.0f) hub.Vertical = 1.0f;
        const float speed = bike->bikeSpeed / 3.6f; // m/s
        // At the lip, the flip waits for the rear wheel to leave it: pushed round while a wheel is
        // still on the take-off, the bicycle pivots on it and loses its speed.
        const bool airborne = !bike->coll_frontWheel->isGrounded() && !bike->coll_rearWheel->isGrounded();
        if (along > -speed * pressLead && (airborne || along > lateAfterLip)) {
            if (off <= alignedWithin && airborne) {
                pressN_ = true;
                jumping_ = target_;
                groundedFor_ = 0.0f;
                hub.Vertical = hub.Horizontal = 0.0f;
            } else { // come in crooked: it rides on
                done_.push_back(target_);
                target_ = nullptr;
            }
        }
        return;
    }
    const GameObject* gate = CheckPointController::instance ? CheckPointController::instance->targetCheckPoint.get() : nullptr;
    if (!gate) gate = endlessTrackBlock(block_);
    if (!gate) return;
    steerFor(gate->transform().position(), *vehicle, hub);
    pedalTo(cruiseSpeed, *bike, hub);
}

void StuntRider::lateUpdate() {
    controlHub* hub = hub_.get();
    if (!hub) return;
    hub->Vertical = hub->Horizontal = 0.0f;
    hub->restartBike = restartFrames_ > 0;
    if (restartFrames_ > 0) --restartFrames_;
    if (raceBotMayRide(quitWhenSettled)) ride(*hub);
}

} // namespace vd
