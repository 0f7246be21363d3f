#pragma once
// What a ray or line cast met.
#include "platform/core/ObjectRef.h"

#include <glm/glm.hpp>

namespace vd {

class Collider;
class Rigidbody;

struct RaycastHit {
    glm::vec3 point{0.0f};   // world space
    glm::vec3 normal{0.0f};  // world space, unit
    float distance = 0.0f;   // m from the ray's origin
    ObjectRef<Collider> collider;

    Rigidbody* rigidbody() const;
};

} // namespace vd
