#pragma once
// A car of the AI-car kit that a level may carry: a simple follower that glides from waypoint to
// waypoint of its route at a steady speed, facing where it goes. It stamps the scaled game time
// when it is enabled (its start) and, when told, its finish; the race's finish line counts its
// laps and raises its brake-zone flag once it has done them all, which slows it to
// `brakeZoneSpeed`.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/services/CarKitWaypointsContainer.h"

namespace vd {

class AICarKitCar : public Component {
public:
    // Settings.
    ObjectRef<CarKitWaypointsContainer> waypointsContainer;
    float maximumSpeed = 60.0f;          // km/h
    float brakeZoneSpeed = 20.0f;        // km/h while `inBrakeZone`
    float nextWaypointPassRadius = 2.0f; // m

    // State.
    int currentWaypoint = 0;
    int lap = 0;              // counted by the finish line
    bool inBrakeZone = false;
    float startTime = 0.0f;   // s of scaled game time
    float endTime = 0.0f;     // s of scaled game time; 0 until stamped

    void stampEndTime();

protected:
    void onEnable() override;
    void fixedUpdate() override;
};

} // namespace vd
