#pragma once
// The second AI controller: it only navigates. It keeps the path finder heading for the next
// waypoint (or the chased target) and counts waypoints and laps, none while it is in a brake
// zone, but casts no rays, never touches the control hub and never recovers the bicycle, so a
// bicycle carrying only this gets no input from it.
#include "ai/AIRiderNavigation.h"

namespace vd {

class Call : public AIRiderNavigation {
protected:
    void fixedUpdate() override {
        if (!validate()) return;
        const glm::vec3 local = _AIType == AIType::FollowWaypoints ? localTarget() : glm::vec3(0.0f);
        headForTarget();
        if (_AIType == AIType::FollowWaypoints && !inBrakeZone) passWaypoint(local);
    }
};

} // namespace vd
