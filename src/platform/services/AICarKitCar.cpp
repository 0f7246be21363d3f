/*
 * Moves the car in a straight line towards its current waypoint each fixed step, then on to the
 * next, looping round the route. It sets the position directly, with no physics forces.
 */
#include "platform/services/AICarKitCar.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace vd {
namespace {

constexpr float kKmhToMs = 1.0f / 3.6f;

} // namespace

void AICarKitCar::stampEndTime() { endTime = static_cast<float>(Time::time()); }

void AICarKitCar::onEnable() { startTime = static_cast<float>(Time::time()); }

void AICarKitCar::fixedUpdate() {
    const CarKitWaypointsContainer* route = waypointsContainer.get();
    if (!route || route->count() == 0) return;
    // Covers an index set from outside or a route that has become shorter.
    if (currentWaypoint >= route->count()) currentWaypoint = 0;
    Transform& t = transform();
    const glm::vec3 target = route->position(currentWaypoint);
    const glm::vec3 toTarget = target - t.position();
    const float distance = glm::length(toTarget);
    // Switching waypoint uses up the whole step. A positive radius also keeps the distance below
    // from being zero when divided by.
    if (distance < nextWaypointPassRadius) {
        currentWaypoint = (currentWaypoint + 1) % route->count();
        return;
    }
    const float step = (inBrakeZone ? brakeZoneSpeed : maximumSpeed) * kKmhToMs * Time::fixedDeltaTime();
    // At 60 km/h a 0.02 s step is about 0.33 m; the min stops the car from overshooting the
    // target.
    t.setPosition(t.position() + toTarget / distance * std::min(step, distance));
    t.lookAt(target);
}

} // namespace vd
