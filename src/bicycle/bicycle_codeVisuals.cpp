// The visible wheels of bicycle_code: placed on the ground by a ray (the front always, the rear
// on bicycles with a swing arm), turned with the steering and spun with the wheel.
#include "bicycle/bicycle_code.h"

#include "platform/core/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/WheelCollider.h"

namespace vd {

void bicycle_code::placeVisuals() {
    ApplyLocalPositionToVisuals(*coll_frontWheel);
    ApplyLocalPositionToVisuals(*coll_rearWheel);
}

void bicycle_code::ApplyLocalPositionToVisuals(WheelCollider& collider) {
    Transform& wheel = collider.transform();
    if (wheel.childCount() == 0) return;
    Transform& visual = *wheel.child(0);
    const std::string& name = collider.gameObject().name();
    const bool front = name == "coll_front_wheel";
    wheelCCenter = collider.worldCenter();

    if (rearPend || name != "coll_rear_wheel") {
        const glm::vec3 up = wheel.up();
        // The same ground the wheel stands on: no trigger volume (checkpoints, coins), nothing
        // the bicycle passes through, not the bicycle itself.
        PhysicsWorld* world = PhysicsWorld::current();
        if (world && world->raycast(wheelCCenter, -up, hit, collider.suspensionDistance + collider.radius, collider.groundLayers(),
                                    QueryTriggerInteraction::Ignore, m_rigidbody.get())) {
            visual.setPosition(hit.point + up * collider.radius);
            if (front) isFrontWheelInAir = false;
        } else {
            visual.setPosition(wheelCCenter - up * collider.suspensionDistance);
            if (front) isFrontWheelInAir = true;
        }
    }
    const glm::vec3 e = visual.localEulerAngles();
    visual.setLocalEulerAngles({e.x, collider.steerAngle - e.z, e.z});
    visual.rotate({collider.rpm() / 60.0f * 360.0f * Time::deltaTime(), 0.0f, 0.0f});
}

} // namespace vd
