#include "platform/physics/WheelCollider.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

namespace vd {
namespace {

float signOf(float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); }

// Each of a body's wheels may take only this share of the push that would stop its slide in one
// step, so that two wheels acting on one body together do not overshoot.
constexpr float kStopShare = 0.5f;

} // namespace

void WheelCollider::onEnable() {
    if (PhysicsWorld* world = PhysicsWorld::current()) world->add(*this);
    else Log::warning("WheelCollider on \"", gameObject().path(), "\": no physics world; it will not touch the ground");
}

void WheelCollider::onDisable() {
    if (world_) world_->remove(*this);
    grounded_ = false;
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

void WheelCollider::spinBy(float driveTorque, float dt) {
    const float inertia = std::max(0.5f * mass * radius * radius, 1e-4f);
    angularVelocity_ += dt * driveTorque / inertia;
}

void WheelCollider::hangFree(float dt) {
    grounded_ = false;
    compression_ = 0.0f;
    hit_ = WheelHit{};
    spinBy(motorTorque, dt);
    const float inertia = std::max(0.5f * mass * radius * radius, 1e-4f);
    const float braking = dt * std::max(brakeTorque, 0.0f) / inertia;
    angularVelocity_ = signOf(angularVelocity_) * std::max(std::abs(angularVelocity_) - braking, 0.0f);
    spinAngle_ = std::fmod(spinAngle_ + glm::degrees(angularVelocity_ * dt), 360.0f);
}

void WheelCollider::simulate(float dt) {
    if (!body_ || !body_->isActiveAndEnabled()) body_ = gameObject().getComponentInParent<Rigidbody>();
    Rigidbody* body = body_.get();
    const glm::vec3 up = transform().up();
    const float reach = suspensionDistance + radius;
    RaycastHit ground;
    if (!body || !world_ || dt <= 0.0f ||
        !world_->raycast(worldCenter(), -up, ground, reach, kDefaultRaycastLayers, QueryTriggerInteraction::Ignore, body)) {
        hangFree(dt);
        return;
    }

    // Suspension: a spring about the rest point and a damper on the travel rate; it only pushes.
    const float previous = compression_;
    compression_ = std::clamp(reach - ground.distance, 0.0f, suspensionDistance);
    const float rate = (compression_ - previous) / dt;
    const float load = std::max(0.0f, suspensionSpring.spring * (compression_ - suspensionSpring.targetPosition * suspensionDistance) +
                                          suspensionSpring.damper * rate);

    // Contact frame on the ground.
    glm::vec3 forward = glm::angleAxis(glm::radians(steerAngle), up) * transform().forward();
    forward -= ground.normal * glm::dot(forward, ground.normal);
    forward = glm::length(forward) > 1e-5f ? glm::normalize(forward) : glm::normalize(glm::cross(transform().right(), ground.normal));
    const glm::vec3 sideways = glm::cross(ground.normal, forward);
    const glm::vec3 v = body->getPointVelocity(ground.point);
    const float vLong = glm::dot(v, forward);
    const float vLat = glm::dot(v, sideways);

    // Spin after this step's motor and brake; the ground's pull on the tyre comes next.
    const float inertia = std::max(0.5f * mass * radius * radius, 1e-4f);
    float omega = angularVelocity_ + dt * motorTorque / inertia;
    const float braking = dt * std::max(brakeTorque, 0.0f) / inertia;
    omega = signOf(omega) * std::max(std::abs(omega) - braking, 0.0f);

    const float reference = std::max(std::abs(vLong), kMinSlipSpeed);
    const float slipSpeed = omega * radius - vLong; // m/s the tyre rubs along the ground
    const float forwardSlip = slipSpeed / reference;
    const float sidewaysSlip = std::atan2(vLat, reference);
    const float muForward = forwardFriction.evaluate(forwardSlip);
    const float muSideways = sidewaysFriction.evaluate(sidewaysSlip);

    // Grip from the curves, but never more than stops the rub within this step: explicit slip
    // forces would otherwise overshoot and ring at low speed.
    const float bodyMassLong = kStopShare * body->effectiveMassAt(ground.point, forward);
    const float bodyMassLat = kStopShare * body->effectiveMassAt(ground.point, sideways);
    const float rubMass = 1.0f / (radius * radius / inertia + 1.0f / bodyMassLong);
    float forceLong = signOf(slipSpeed) * std::min(muForward * load, std::abs(slipSpeed) * rubMass / dt);
    float forceLat = -signOf(vLat) * std::min(muSideways * load, std::abs(vLat) * bodyMassLat / dt);

    // An undriven wheel near standstill holds the bike still instead of letting it creep.
    if (motorTorque == 0.0f && std::abs(vLong) < kRestingSpeed) {
        const float hold = std::min(std::abs(vLong) * bodyMassLong / dt, forwardFriction.extremumValue * forwardFriction.stiffness * load);
        const float weight = 1.0f - std::abs(vLong) / kRestingSpeed;
        forceLong = (1.0f - weight) * forceLong - weight * signOf(vLong) * hold;
    }

    // Friction circle: the two directions share one budget.
    const float budget = std::max(muForward, muSideways) * load;
    const float combined = std::sqrt(forceLong * forceLong + forceLat * forceLat);
    if (combined > budget && combined > 0.0f) {
        forceLong *= budget / combined;
        forceLat *= budget / combined;
    }

    angularVelocity_ = omega - dt * forceLong * radius / inertia;
    spinAngle_ = std::fmod(spinAngle_ + glm::degrees(angularVelocity_ * dt), 360.0f);

    const glm::vec3 push = load * up + forceLong * forward + forceLat * sideways;
    const glm::vec3 at = ground.point + up * forceAppPointDistance;
    body->addForceAtPosition(push, at);
    if (Rigidbody* other = ground.rigidbody(); other && !other->isKinematic) other->addForceAtPosition(-push, ground.point);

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
