/*
 * Gives a rider a child path-finding agent and holds the route steps its derived controllers
 * share. Each physics step they call validate() first, because the helpers use the route or the
 * chased target unchecked. The waypoint's local position is then measured, the agent sent towards
 * it, and the waypoint passed if near enough.
 */
#include "ai/AIRiderNavigation.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace vd {

void AIRiderNavigation::awake() {
    rigid = gameObject().getComponent<Rigidbody>();
    if (!waypointsContainer) waypointsContainer = GameObject::findObjectOfType<CarKitWaypointContainer>();
    GameObject& agentObject = createGameObject("Navigator", &transform());
    agentObject.transform().setLocalPosition(glm::vec3(0.0f));
    auto& agent = agentObject.addComponent<NavMeshAgent>();
    agent.radius = 0.5f;
    agent.speed = 1.0f;
    agent.angularSpeed = 1000.0f;
    agent.height = 1.0f;
    agent.avoidancePriority = 50;
    navigatorObject = &agentObject;
    navigator = &agent;
    // Standing up after a fall halves maximumSpeed; resetSpeed() restores it from this copy.
    tempMaxSpeed = maximumSpeed;
}

void AIRiderNavigation::update() {
    if (GameObject* agentObject = navigatorObject.get()) agentObject->transform().setLocalPosition(glm::vec3(0.0f));
}

bool AIRiderNavigation::validate() {
    if (_AIType == AIType::FollowWaypoints && !waypointsContainer) return fail("Waypoints Container Couldn't Found!");
    if (_AIType == AIType::FollowWaypoints && waypointCount() == 0)
        return fail("Waypoints Container Doesn't Have Any Waypoints!");
    if (_AIType == AIType::ChasePlayer && !targetChase) return fail("Target Chase Couldn't Found!");
    // A route swapped for a shorter one starts again from its first waypoint.
    if (_AIType == AIType::FollowWaypoints && currentWaypoint >= waypointCount()) currentWaypoint = 0;
    return true;
}

bool AIRiderNavigation::fail(const char* message) {
    Log::error(message);
    setEnabled(false);
    return false;
}

// Needs a route and an index within it, which validate() ensures only when following waypoints.
glm::vec3 AIRiderNavigation::currentWaypointPosition() const {
    return waypointsContainer->transform().child(currentWaypoint)->position();
}

glm::vec3 AIRiderNavigation::localTarget() const {
    glm::vec3 target = currentWaypointPosition();
    // Levelled so that a waypoint's height above or below the bicycle does not count in
    // passWaypoint()'s distance.
    target.y = transform().position().y;
    return transform().inverseTransformPoint(target);
}

void AIRiderNavigation::headForTarget() {
    if (!navigator->isOnNavMesh()) return;
    navigator->setDestination(_AIType == AIType::FollowWaypoints ? currentWaypointPosition()
                                                                 : targetChase->transform().position());
}

void AIRiderNavigation::passWaypoint(glm::vec3 local) {
    // With a radius of 8, a waypoint 6 ahead and 5 aside is about 7.8 away and passes; one at
    // exactly 8 does not.
    if (glm::length(local) >= static_cast<float>(nextWaypointPassRadius)) return;
    ++currentWaypoint;
    ++totalWaypointPassed;
    if (currentWaypoint >= waypointCount()) {
        currentWaypoint = 0;
        ++lap;
    }
}

} // namespace vd
