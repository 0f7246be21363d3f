#include "bicycle/CrashSensor.h"

#include "bicycle/bicycle_code.h"
#include "platform/core/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>

namespace vd {

void CrashSensor::start() {
    if (!bike) bike = gameObject().getComponent<bicycle_code>();
}

void CrashSensor::fixedUpdate() {
    bicycle_code* b = bike.get();
    if (!b) return;
    // Back on the wheels after a crash: what threw the rider is not felt again.
    if (wasCrashed_ && !b->crashed) recent_.fill(0.0f);
    wasCrashed_ = b->crashed;
    recent_[static_cast<std::size_t>(next_)] = stepImpact();
    next_ = (next_ + 1) % kImpactSteps;
    impact = 0.0f;
    for (float value : recent_) impact += value;
    if (b->crashed) {
        lyingFor = 0.0f;
        return;
    }
    const bool lyingOver = glm::dot(b->transform().up(), glm::vec3(0, 1, 0)) < std::cos(glm::radians(lyingTilt));
    lyingFor = lyingOver ? lyingFor + Time::fixedDeltaTime() : 0.0f;
    if (impact >= crashImpact || lyingFor >= lyingSeconds) {
        b->crashed = true;
        // Without its rider's weight low on the pedals the bicycle falls over, as it does when the
        // rider lets go.
        if (Rigidbody* body = b->m_rigidbody.get()) body->setCenterOfMass(kRiderlessCentreOfMass);
    }
}

float CrashSensor::stepImpact() const {
    const bicycle_code& b = *bike;
    const Rigidbody* body = b.m_rigidbody.get();
    if (!body || body->mass <= 0.0f) return 0.0f;
    const float dt = Time::fixedDeltaTime();
    // Everything the ground and obstacles pushed the body with during the last step: the solid
    // contacts of frame and rider, and the wheels' suspension.
    glm::vec3 pushed = body->collisionImpulse();
    for (const WheelCollider* wheel : {b.coll_frontWheel.get(), b.coll_rearWheel.get()}) {
        WheelHit hit;
        if (wheel && wheel->getGroundHit(hit)) pushed += hit.force * hit.normal * dt;
    }
    // Carrying the bicycle's weight is no impact.
    const float weight = PhysicsWorld::current() ? glm::length(PhysicsWorld::current()->gravity()) * dt : 0.0f;
    return std::max(glm::length(pushed) / body->mass - weight, 0.0f);
}

} // namespace vd
