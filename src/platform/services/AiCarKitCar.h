#pragma once
// A car of the AI-car kit that a level may carry: it drives on its own, and the race sees only
// its switch, its lap counter, its brake-zone flag and its start and end stamps. It glides from
// waypoint to waypoint of its route at a steady speed, facing where it goes, slowed to
// `brakeZoneSpeed` while its brake-zone flag is up (the finish line raises it once the car has
// done its laps). It stamps its start when it is enabled; the finish line stamps its end.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/services/CarKitWaypoints.h"

namespace vd {

class AiCarKitCar : public Component {
public:
    // Settings.
    ObjectRef<CarKitWaypointContainer> route;
    float maximumSpeed = 60.0f;          // km/h
    float brakeZoneSpeed = 20.0f;        // km/h while `inBrakeZone`
    float nextWaypointPassRadius = 2.0f; // m

    // State.
    int currentWaypoint = 0;
    int lap = 0;
    bool inBrakeZone = false; // the kit slows the car to its brake-zone speed
    float startTime = 0.0f;   // s of scaled game time
    float endTime = 0.0f;

protected:
    void onEnable() override;
    void fixedUpdate() override;
};

} // namespace vd
