/*
 * Moves the car straight at its current waypoint in fixed steps by setting the transform directly,
 * looping round the route.
 */
#include "platform/services/AiCarKitCar.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace vd {
namespace {

constexpr float kKmhToMs = 1.0f / 3.6f;

} // namespace

void AiCarKitCar::onEnable() { startTime = static_cast<float>(Time::time()); }

void AiCarKitCar::fixedUpdate() {
    const Transform* waypoints = route ? &route->transform() : nullptr;
    if (!waypoints || waypoints->childCount() == 0) return;
    if (currentWaypoint >= waypoints->childCount()) currentWaypoint = 0;
    Transform& t = transform();
    const glm::vec3 target = waypoints->child(currentWaypoint)->position();
    const glm::vec3 toTarget = target - t.position();
    const float distance = glm::length(toTarget);
    // Passing a waypoint uses up the step. With a positive radius, this return also keeps a zero
    // distance out of the division below.
    if (distance < nextWaypointPassRadius) {
        currentWaypoint = (currentWaypoint + 1) % waypoints->childCount();
        return;
    }
    // At 60 km/h and a 0.02 s step this is about 0.33 m.
    const float step = (inBrakeZone ? brakeZoneSpeed : maximumSpeed) * kKmhToMs * Time::fixedDeltaTime();
    t.setPosition(t.position() + toTarget / distance * std::min(step, distance));
    t.lookAt(target);
}

} // namespace vd
