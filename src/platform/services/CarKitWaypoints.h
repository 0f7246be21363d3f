#pragma once
// The car kit's route pieces that a level hands to an AI rider: a waypoint container (its
// waypoints are its child objects, in order) and a brake zone (a trigger volume inside which an
// AI rider slows to the zone's speed).
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"

#include <vector>

namespace vd {

class CarKitWaypointContainer : public Component {
public:
    // The waypoints in riding order: the container's children.
    std::vector<Transform*> waypoints() const { return transform().children(); }
};

class CarKitBrakeZone : public Component {
public:
    float targetSpeed = 15.0f; // km/h
};

} // namespace vd
