#pragma once
// Scene queries against the running engine's physics world. Without a world they hit nothing.
#include "platform/physics/Layers.h"
#include "platform/physics/RaycastHit.h"

#include <glm/glm.hpp>
#include <limits>

namespace vd {

struct Physics {
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static bool raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                        LayerMask layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance = kInfinity,
                        LayerMask layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Whether anything lies on the segment from start to end (the nearest hit in `hit`).
    static bool linecast(glm::vec3 start, glm::vec3 end, RaycastHit& hit, LayerMask layerMask = kDefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool linecast(glm::vec3 start, glm::vec3 end, LayerMask layerMask = kDefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    static void ignoreLayerCollision(int a, int b, bool ignore = true);
    static bool getIgnoreLayerCollision(int a, int b);
};

} // namespace vd
