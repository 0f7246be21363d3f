#include "ai/Kovo_AICarController.h"

#include "ai/AIThrottle.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/services/CarKitWaypoints.h"
#include "profile/MConstants.h"
#include "race/Timer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vd {
namespace {

using AIThrottle::lerp;

// Speeds in the hub's unit, km/h.
constexpr float kStuckBelow = 1.0f;
constexpr float kUnstuckAt = 25.0f;
constexpr float kBackOffAfter = 3.0f;   // s stuck
constexpr float kRideOnAfter = 4.0f;    // s stuck
constexpr float kStandUpAfter = 2.0f;   // s on its side, summed over falls
constexpr float kSpeedBackAfter = 2.0f; // s of half speed after standing up

enum class RayLength { Wide, Tight, Side };
struct Ray {
    float degrees;   // off straight ahead, + to the right
    RayLength length;
    float nearPush;  // steering at a hit point-blank, falling to 0 at the ray's end
};
// An obstacle on the right pushes the steering left, and the reverse, the more the closer.
constexpr std::array<Ray, 6> kRays{{
    {10.0f, RayLength::Wide, -0.5f},
    {-10.0f, RayLength::Wide, 0.5f},
    {5.0f, RayLength::Tight, -1.0f},
    {-5.0f, RayLength::Tight, 1.0f},
    {90.0f, RayLength::Side, -1.0f},
    {-90.0f, RayLength::Side, 1.0f},
}};

bool tippedOver(float degrees) { return degrees > 60.0f && degrees < 300.0f; }

} // namespace

void Kovo_AICarController::fixedUpdate() {
    if (!validate()) return;
    if (!carController) {
        fail("Control Hub Couldn't Found!");
        return;
    }
    if (!rigid) {
        fail("Rigidbody Couldn't Found!");
        return;
    }
    const float dt = Time::fixedDeltaTime();
    navigate();
    castRays();
    feedHub(dt);
    recover(dt);
}

void Kovo_AICarController::navigate() {
    const controlHub& hub = *carController;
    const glm::vec3 local = _AIType == AIType::FollowWaypoints ? localTarget() : glm::vec3(0.0f);
    const float sideways = transform().inverseTransformDirection(navigator->desiredVelocity()).x;
    const float n = std::clamp(2.0f * sideways, -1.0f, 1.0f);
    headForTarget();

    // The rays' part is the step before's: they are cast after this.
    if (hub.direction == 1.0f)
        steerInput = std::clamp(ignoreWaypointNow ? rayInput : rayInput + n, -1.0f, 1.0f);
    else
        steerInput = std::clamp(-n - rayInput, -1.0f, 1.0f); // backing off: the mirrored command

    gasInput = AIThrottle::gas(hub.speed, n, rayInput, inBrakeZone, maximumSpeedInBrakeZone);

    if (_AIType == AIType::FollowWaypoints) passWaypoint(local);
}

void Kovo_AICarController::castRays() {
    PhysicsWorld* world = PhysicsWorld::current();
    const Transform& t = transform();
    glm::vec3 origin = t.position();
    if (const GameObject* wheel = FrontLeftWheelCollider.get()) origin.y = wheel->transform().position().y;
    const glm::quat rotation = t.rotation();
    std::array<glm::vec3, kRays.size()> directions;
    std::array<int, kRays.size()> lengths;
    glm::vec3 low = origin, high = origin;
    for (std::size_t i = 0; i < kRays.size(); ++i) {
        const Ray& ray = kRays[i];
        lengths[i] = ray.length == RayLength::Wide ? wideRayLength : ray.length == RayLength::Tight ? tightRayLength : sideRayLength;
        const float radians = glm::radians(ray.degrees);
        directions[i] = rotation * glm::vec3(std::sin(radians), 0.0f, std::cos(radians));
        const glm::vec3 end = origin + directions[i] * static_cast<float>(lengths[i]);
        low = glm::min(low, end);
        high = glm::max(high, end);
    }
    float sum = 0.0f;
    bool anyHit = false;
    if (world) {
        // The fan's own box (and a centimetre): the world looks only at what reaches into it.
        const PhysicsWorld::RayArea fan(*world, low - glm::vec3(0.01f), high + glm::vec3(0.01f));
        for (std::size_t i = 0; i < kRays.size(); ++i) {
            RaycastHit hit;
            // Trigger volumes (brake zones, checkpoints) and the rider's own body are seen through.
            if (!world->raycast(origin, directions[i], hit, static_cast<float>(lengths[i]), obstacleLayers,
                                QueryTriggerInteraction::Ignore, rigid.get()))
                continue;
            if (!hit.collider || &hit.collider->transform().root() == &t) continue; // the rider's own rag doll
            anyHit = true;
            sum += lerp(kRays[i].nearPush, 0.0f, hit.distance / static_cast<float>(lengths[i]));
        }
    }
    raycasting = anyHit;
    rayInput = anyHit ? sum : 0.0f;
    ignoreWaypointNow = anyHit && std::abs(rayInput) > 0.5f;
}

void Kovo_AICarController::feedHub(float dt) {
    controlHub& hub = *carController;
    if (IsToBeStopped || MConstants::isGameOver) {
        if (hub.speed <= 0.0f) hub.rearBrakeOn = false;
        hub.Vertical = 0.0f;
        hub.Horizontal = 0.0f;
        return;
    }
    hub.Vertical = AIThrottle::vertical(gasInput, steerInput, hub.speed, hub.direction == 1.0f, limitSpeed, maximumSpeed * paceScale);
    hub.Horizontal = smoothedSteer ? lerp(hub.Horizontal, steerInput, dt * 20.0f) : steerInput;
}

void Kovo_AICarController::recover(float dt) {
    controlHub& hub = *carController;
    // Stuck: short stops add up until the bicycle has once got going properly.
    const float forward = transform().inverseTransformDirection(rigid->velocity()).z;
    if (hub.speed <= kStuckBelow && forward < 1.0f) {
        resetTime += dt;
        stuckSeconds_ += dt;
        longestStuckSeconds = std::max(longestStuckSeconds, stuckSeconds_);
    } else {
        stuckSeconds_ = 0.0f;
    }
    if (resetTime >= kBackOffAfter) {
        if (hub.direction != -1.0f) ++resets;
        hub.direction = -1.0f;
    }
    if (resetTime >= kRideOnAfter || hub.speed >= kUnstuckAt) {
        hub.direction = 1.0f;
        resetTime = 0.0f;
    }

    // On its side or over on its nose or back: the time adds up across falls.
    const glm::vec3 angles = transform().eulerAngles();
    if (tippedOver(angles.z) || tippedOver(angles.x)) {
        resetTime1 += dt;
        if (resetTime1 > kStandUpAfter) standUp();
    }
}

void Kovo_AICarController::standUp() {
    Transform& t = transform();
    const glm::vec3 toTarget = navigator->steeringTarget() - t.position();
    const float heading = glm::degrees(std::atan2(toTarget.x, toTarget.z));
    t.setLocalRotation(quatFromEuler({0.0f, heading, 0.0f}));
    resetTime1 = 0.0f;
    ++resets;
    t.setPosition(navigator->nextPosition());
    // Stopped dead where it stands, and slower for a while.
    maximumSpeed *= 0.5f;
    rigid->setVelocity(glm::vec3(0.0f));
    rigid->setAngularVelocity(glm::vec3(0.0f));
    invoke([this] { resetSpeed(); }, kSpeedBackAfter);
}

void Kovo_AICarController::onDisable() {
    if (controlHub* hub = carController.get()) {
        hub->Vertical = 0.0f;
        hub->Horizontal = 0.0f;
    }
}

void Kovo_AICarController::noteFinish() {
    if (finished) return;
    finished = true;
    finishClock = Timer::Instance ? Timer::Instance->time : 0.0f;
}

void Kovo_AICarController::onTriggerEnter(Collider& other) {
    if (const auto* zone = other.gameObject().getComponent<CarKitBrakeZone>()) {
        inBrakeZone = true;
        maximumSpeedInBrakeZone = zone->targetSpeed;
    }
}

void Kovo_AICarController::onTriggerExit(Collider& other) {
    // The zone's speed stays the reference of the sharp-turn rule until the next zone.
    if (other.gameObject().getComponent<CarKitBrakeZone>()) inBrakeZone = false;
}

} // namespace vd
