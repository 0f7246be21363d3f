#pragma once
// What both AI rider controllers share: their scene settings and state, the set-up that gives
// the rider its path finder, the route checks, the path finder's destination and the counting of
// waypoints and laps. Kovo_AICarController rides on top of it; Call only navigates.
#include "bicycle/controlHub.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/CarKitWaypoints.h"

namespace vd {

class AIRiderNavigation : public Component {
public:
    enum class AIType { FollowWaypoints = 0, ChasePlayer = 1 };

    ObjectRef<controlHub> carController;                  // the hub of the bicycle ridden
    ObjectRef<Rigidbody> rigid;                           // state: the bicycle's body, found at set-up
    ObjectRef<CarKitWaypointContainer> waypointsContainer; // unset: the scene's first one
    int currentWaypoint = 0;                              // state: the waypoint approached
    ObjectRef<GameObject> targetChase;                    // what ChasePlayer heads for
    ObjectRef<GameObject> FrontLeftWheelCollider;         // its height is the obstacle rays' height
    AIType _AIType = AIType::FollowWaypoints;
    LayerMask obstacleLayers = kAllLayers;                // what the obstacle rays see
    int wideRayLength = 20;                               // m, the two rays 10° off ahead
    int tightRayLength = 20;                              // m, the two rays 5° off ahead
    int sideRayLength = 3;                                // m, the two rays square to the sides
    float rayInput = 0.0f;                                // state: steering from the rays, + right
    bool raycasting = false;                              // state: a ray counted a hit last step
    float resetTime = 0.0f;                               // state: stuck timer, s
    float resetTime1 = 0.0f;                              // state: tipped-over timer, s
    float steerInput = 0.0f;                              // state: steering command -1..1, + right
    float gasInput = 0.0f;                                // state: throttle command 0..1
    bool limitSpeed = false;                              // hold the throttle to maximumSpeed
    float maximumSpeed = 100.0f;                          // km/h, the hub's speed unit
    bool smoothedSteer = true;                            // ease the hub's steering toward the command
    float maximumSpeedInBrakeZone = 10.0f;                // km/h, reference of the brake-zone and sharp-turn throttle
    bool inBrakeZone = false;                             // state
    int lap = 0;                                          // state: laps completed
    int totalWaypointPassed = 0;                          // state: waypoints passed since the start
    int nextWaypointPassRadius = 40;                      // m within which the waypoint counts as passed
    bool ignoreWaypointNow = false;                       // state: the rays override the path
    ObjectRef<NavMeshAgent> navigator;                    // state: the path finder
    ObjectRef<GameObject> navigatorObject;                // state: its object, a child at (0, 0, 0)
    bool IsToBeStopped = false;                           // hold the bicycle: no throttle, no steering
    float tempMaxSpeed = 0.0f;                            // state: maximumSpeed as set up
    float paceScale = 1.0f;                               // state: the race's catch-up share of maximumSpeed

protected:
    void awake() override;
    // The path finder's object goes back onto the bicycle every frame.
    void update() override;

    // The route checks of every physics step: false (after an error line, with the component
    // disabled for good) when the settings cannot work.
    bool validate();
    // Writes the error line and disables the component; returns false.
    bool fail(const char* message);
    // Where the current waypoint lies seen from the bicycle, at the bicycle's own height.
    glm::vec3 localTarget() const;
    // Points the path finder at the current waypoint (or the chased target) while it is on the mesh.
    void headForTarget();
    // Passes the current waypoint once within the pass radius, wrapping into a new lap.
    void passWaypoint(glm::vec3 local);
    glm::vec3 currentWaypointPosition() const;
    int waypointCount() const { return waypointsContainer->transform().childCount(); }
};

} // namespace vd
