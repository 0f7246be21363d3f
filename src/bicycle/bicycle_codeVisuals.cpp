// The visible wheels of bicycle_code: placed on the ground by a ray (the front always, the rear
// on bicycles with a swing arm), turned with the steering and spun with the wheel; the swing arm
// and the lower fork follow them.
#include "bicycle/bicycle_code.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/WheelCollider.h"

namespace vd {

bool bicycle_code::framesAreDrawn() { return !Engine::exists() || Engine::current().rendering(); }

void bicycle_code::placeVisuals() {
    // In frames nobody sees only what the riding reads is kept: whether the front wheel is on
    // the ground, which the pedalling and the front brake ask.
    const bool drawn = framesAreDrawn();
    placeWheel(*coll_frontWheel, drawn);
    if (drawn) placeWheel(*coll_rearWheel, true);
}

void bicycle_code::placeSuspension() {
    if (rearPend && meshRearWheel) {
        Transform& arm = rearPendulumn->transform();
        const glm::vec3 e = arm.localEulerAngles();
        arm.setLocalEulerAngles({meshRearWheel->transform().localPosition().y * 100.0f - 8.0f, e.y, e.z});
    }
    if (suspensionFront_down && meshFrontWheel) {
        Transform& fork = suspensionFront_down->transform();
        Transform& wheel = meshFrontWheel->transform();
        glm::vec3 f = fork.localPosition();
        f.y = wheel.localPosition().y - 0.15f;
        fork.setLocalPosition(f);
        glm::vec3 w = wheel.localPosition();
        w.z += (f.y + 0.4f) / -5.0f;
        wheel.setLocalPosition(w);
    }
}

void bicycle_code::ApplyLocalPositionToVisuals(WheelCollider& collider) { placeWheel(collider, true); }

void bicycle_code::placeWheel(WheelCollider& collider, bool drawn) {
    Transform& wheel = collider.transform();
    if (wheel.childCount() == 0) return;
    Transform& visual = *wheel.child(0);
    const std::string& name = collider.gameObject().name();
    const bool front = name == "coll_front_wheel";
    if (!drawn && !front) return;
    wheelCCenter = collider.worldCenter();

    if (rearPend || name != "coll_rear_wheel") {
        const glm::vec3 up = wheel.up();
        // The same ground the wheel stands on: no trigger volume (checkpoints, coins), nothing
        // the bicycle passes through, not the bicycle itself.
        PhysicsWorld* world = PhysicsWorld::current();
        const bool grounded = world && world->raycast(wheelCCenter, -up, hit, collider.suspensionDistance + collider.radius,
                                                      collider.groundLayers(), QueryTriggerInteraction::Ignore, m_rigidbody.get());
        if (front) isFrontWheelInAir = !grounded;
        if (drawn) visual.setPosition(grounded ? hit.point + up * collider.radius : wheelCCenter - up * collider.suspensionDistance);
    }
    if (!drawn) return;
    const glm::vec3 e = visual.localEulerAngles();
    visual.setLocalEulerAngles({e.x, collider.steerAngle - e.z, e.z});
    visual.rotate({collider.rpm() / 60.0f * 360.0f * Time::deltaTime(), 0.0f, 0.0f});
}

} // namespace vd
