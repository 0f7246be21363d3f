#include "platform/physics/WheelCollider.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vd {
namespace {

float signOf(float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); }

// The force that stops `speed` of `mass` (possibly an immovable, infinite one) within `dt`.
float stoppingForce(float speed, float mass, float dt) { return speed == 0.0f ? 0.0f : std::abs(speed) * mass / dt; }

// Takes up to `budget` rad/s off the spin without turning it back; returns what is left of it.
float brakeSpin(float& omega, float budget) {
    const float used = std::min(budget, std::abs(omega));
    omega -= signOf(omega) * used;
    return budget - used;
}

} // namespace

void WheelCollider::onEnable() {
    if (PhysicsWorld* world = PhysicsWorld::current()) world->add(*this);
    else Log::warning("WheelCollider on \"", gameObject().path(), "\": no physics world; it will not touch the ground");
}

void WheelCollider::onDisable() {
    if (world_) world_->remove(*this);
    grounded_ = false;
}

LayerMask WheelCollider::groundLayers() const {
    return world_ ? kDefaultRaycastLayers & world_->collisionMask(gameObject().layer()) : kDefaultRaycastLayers;
}

glm::vec3 WheelCollider::worldCenter() const { return transform().transformPoint(center); }

bool WheelCollider::getGroundHit(WheelHit& hit) const {
    if (!grounded_) return false;
    hit = hit_;
    return true;
}

void WheelCollider::getWorldPose(glm::vec3& position, glm::quat& rotation) const {
    position = worldCenter() - transform().up() * (suspensionDistance - compression_);
    rotation = transform().rotation() * glm::angleAxis(glm::radians(steerAngle), glm::vec3(0, 1, 0)) *
               glm::angleAxis(glm::radians(spinAngle_), glm::vec3(1, 0, 0));
}

Rigidbody* WheelCollider::findBody() {
    if (!body_ || !body_->isActiveAndEnabled()) body_ = gameObject().getComponentInParent<Rigidbody>();
    return body_.get();
}

float WheelCollider::spinInertia() const { return std::max(0.5f * mass * radius * radius, 1e-4f); }

void WheelCollider::hangFree(float dt) {
    grounded_ = false;
    compression_ = 0.0f;
    hit_ = WheelHit{};
    angularVelocity_ += dt * motorTorque / spinInertia();
    brakeSpin(angularVelocity_, dt * std::max(brakeTorque, 0.0f) / spinInertia());
    spinAngle_ = std::fmod(spinAngle_ + glm::degrees(angularVelocity_ * dt), 360.0f);
}

float WheelCollider::gripAlong(float slipSpeed, float reference, float bodyMass, float load, float brakeLeft, float dt) const {
    // The tyre's spin answers its grip within a step, so the grip is taken at the slip the step
    // ends with: the force whose end-of-step slip the curve agrees with, the least-slip one where
    // several do. Taken at the start-of-step slip, one step of pedalling at standstill would throw
    // the tyre past the curve's peak and spin it away.
    const float rub = std::abs(slipSpeed);
    if (rub == 0.0f || load <= 0.0f) return 0.0f;
    const float inertia = spinInertia();
    const float bodyGive = std::isfinite(bodyMass) && bodyMass > 0.0f ? dt / bodyMass : 0.0f; // m/s per N
    // m/s of rub left after a step of `force`: the body gives, and the tyre turns as far as the
    // rest of the brake lets it.
    const auto rubLeft = [&](float force) {
        return rub - force * bodyGive - radius * std::max(0.0f, force * dt * radius / inertia - brakeLeft);
    };
    const float bodyStop = bodyGive > 0.0f ? rub / bodyGive : std::numeric_limits<float>::infinity();
    const float stop = bodyStop * dt * radius / inertia <= brakeLeft
                           ? bodyStop
                           : (rub + radius * brakeLeft) / (bodyGive + dt * radius * radius / inertia);
    const float peak = std::max(forwardFriction.extremumValue, forwardFriction.asymptoteValue) * forwardFriction.stiffness * load;
    const auto excess = [&](float force) {
        return force - forwardFriction.evaluate(std::max(rubLeft(force), 0.0f) / reference) * load;
    };
    float high = std::min(stop, peak);
    if (excess(high) <= 0.0f) return signOf(slipSpeed) * high;
    float low = high;
    constexpr int kScan = 8;
    for (int k = 1; k <= kScan; ++k) {
        low = high * (1.0f - static_cast<float>(k) / kScan);
        if (excess(low) <= 0.0f) break;
        high = low;
    }
    for (int i = 0; i < 12; ++i) {
        const float mid = 0.5f * (low + high);
        (excess(mid) <= 0.0f ? low : high) = mid;
    }
    return signOf(slipSpeed) * low;
}

float WheelCollider::suspensionForce(float rate, float bodyMass, float dt) const {
    // The damper may at most stop the travel within the step: as stiff as a bicycle's, an
    // unlimited explicit damper overshoots within one 20 ms step and shakes the body.
    const float sprung = bodyShare_ * bodyMass; // kg this wheel carries
    const float damper = std::min(suspensionSpring.damper, sprung / dt);
    const float stretch = compression_ - suspensionSpring.targetPosition * suspensionDistance;
    return std::max(0.0f, suspensionSpring.spring * stretch + damper * rate);
}

void WheelCollider::simulate(float dt) {
    Rigidbody* body = body_.get();
    const glm::vec3 up = transform().up();
    const float reach = suspensionDistance + radius;
    RaycastHit ground;
    if (!body || !world_ || dt <= 0.0f ||
        !world_->raycast(worldCenter(), -up, ground, reach, groundLayers(), QueryTriggerInteraction::Ignore, body)) {
        hangFree(dt);
        return;
    }

    // Suspension: a spring about the rest point and a damper on the travel rate; it only pushes.
    compression_ = std::clamp(reach - ground.distance, 0.0f, suspensionDistance);
    Rigidbody* groundBody = ground.rigidbody();
    const glm::vec3 groundVelocity = groundBody ? groundBody->getPointVelocity(ground.point) : glm::vec3(0.0f);
    // How fast the ray's length shrinks: the approach along the ground's normal, seen along the
    // (possibly tilted) suspension. Gliding over flat ground at a tilt changes nothing.
    const float facing = std::max(glm::dot(up, ground.normal), 0.1f);
    const float rate = -glm::dot(body->getPointVelocity(ground.point) - groundVelocity, ground.normal) / facing; // m/s
    const float sprungMass = body->effectiveMassAt(ground.point, up);
    float load = suspensionForce(rate, sprungMass, dt);
    // Past the end of its travel the suspension is a hard stop: it takes whatever keeps the wheel
    // from sinking further, and lifts it back out over a few steps.
    if (const float sinking = reach - ground.distance - suspensionDistance; sinking > 0.0f && std::isfinite(sprungMass))
        load += bodyShare_ * sprungMass * (std::max(rate, 0.0f) + kBumpStopRecovery * sinking / dt) / dt;

    // Contact frame on the ground.
    glm::vec3 forward = glm::angleAxis(glm::radians(steerAngle), up) * transform().forward();
    forward -= ground.normal * glm::dot(forward, ground.normal);
    forward = glm::length(forward) > 1e-5f ? glm::normalize(forward) : glm::normalize(glm::cross(transform().right(), ground.normal));
    const glm::vec3 sideways = glm::cross(ground.normal, forward);
    const glm::vec3 v = body->getPointVelocity(ground.point);
    const float vLong = glm::dot(v, forward);
    const float vLat = glm::dot(v, sideways);

    // Spin after this step's motor and brake; the ground's pull on the tyre comes next.
    const float inertia = spinInertia();
    float omega = angularVelocity_ + dt * motorTorque / inertia;
    const float brakeLeft = brakeSpin(omega, dt * std::max(brakeTorque, 0.0f) / inertia);

    const float reference = std::max(std::abs(vLong), kMinSlipSpeed);
    const float slipSpeed = omega * radius - vLong; // m/s the tyre rubs along the ground
    const float sidewaysSlip = std::atan2(vLat, reference);
    const float muSideways = sidewaysFriction.evaluate(sidewaysSlip);

    // Grip from the curves, but never more than stops the rub within this step: explicit slip
    // forces would otherwise overshoot and ring at low speed. Each wheel stops only its share of
    // the body, so that together they do not overshoot either.
    const float bodyMassLong = bodyShare_ * body->effectiveMassAt(ground.point, forward);
    const float bodyMassLat = bodyShare_ * body->effectiveMassAt(ground.point, sideways);
    float forceLong = gripAlong(slipSpeed, reference, bodyMassLong, load, brakeLeft, dt);
    float forceLat = -signOf(vLat) * std::min(muSideways * load, stoppingForce(vLat, bodyMassLat, dt));

    // Near standstill, with no wheel of the body driven, the tyre holds the body still instead of
    // letting it creep.
    if (!bodyDriven_ && std::abs(vLong) < kRestingSpeed) {
        const float hold = std::min(stoppingForce(vLong, bodyMassLong, dt), forwardFriction.extremumValue * forwardFriction.stiffness * load);
        const float weight = 1.0f - std::abs(vLong) / kRestingSpeed;
        forceLong = (1.0f - weight) * forceLong - weight * signOf(vLong) * hold;
    }

    // Friction circle: the two directions share one budget.
    const float budget = std::max(std::abs(forceLong) / std::max(load, 1e-6f), muSideways) * load;
    const float combined = std::sqrt(forceLong * forceLong + forceLat * forceLat);
    if (combined > budget && combined > 0.0f) {
        forceLong *= budget / combined;
        forceLat *= budget / combined;
    }

    // What is left of the brake holds against the ground's pull too, without turning the wheel back.
    angularVelocity_ = omega - dt * forceLong * radius / inertia;
    brakeSpin(angularVelocity_, brakeLeft);
    const float forwardSlip = (angularVelocity_ * radius - vLong) / reference; // as the step leaves it
    spinAngle_ = std::fmod(spinAngle_ + glm::degrees(angularVelocity_ * dt), 360.0f);

    // The load pushes along the ground's normal, not the (leaning) suspension: a tilted push would
    // corner without any grip limit and feed speed into a leaning turn.
    const glm::vec3 push = load * ground.normal + forceLong * forward + forceLat * sideways;
    const glm::vec3 at = ground.point + up * forceAppPointDistance;
    body->addForceAtPosition(push, at);
    if (groundBody && !groundBody->isKinematic) groundBody->addForceAtPosition(-push, ground.point);

    grounded_ = true;
    hit_.point = ground.point;
    hit_.normal = ground.normal;
    hit_.forwardDir = forward;
    hit_.sidewaysDir = sideways;
    hit_.force = load;
    hit_.forwardForce = forceLong;
    hit_.sidewaysForce = forceLat;
    hit_.forwardSlip = forwardSlip;
    hit_.sidewaysSlip = sidewaysSlip;
    hit_.collider = ground.collider;
}

} // namespace vd
