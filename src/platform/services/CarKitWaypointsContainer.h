#pragma once
// The car kit's waypoint container: a track's route as an ordered list of waypoint objects
// (a level file's route, in riding order). The AI riders and the AI-car kit's cars follow it.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"

#include <glm/glm.hpp>
#include <vector>

namespace vd {

class CarKitWaypointsContainer : public Component {
public:
    std::vector<ObjectRef<GameObject>> waypoints; // in riding order

    int count() const { return static_cast<int>(waypoints.size()); }
    // World position of waypoint `index`; a waypoint destroyed with its scene reads as the
    // container's own position rather than failing.
    glm::vec3 position(int index) const {
        const GameObject* waypoint = waypoints.at(static_cast<std::size_t>(index)).get();
        return waypoint ? waypoint->transform().position() : transform().position();
    }
};

} // namespace vd
