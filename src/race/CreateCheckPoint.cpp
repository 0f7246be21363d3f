/*
 * Copies the template to the marker's position with no rotation, or returns null when the
 * template's build or the marker is unset.
 */
#include "race/CreateCheckPoint.h"

namespace vd {

GameObject* CreateCheckPoint::createObject() {
    if (!clone.build || !transformPos) return nullptr;
    return &instantiate(clone, transformPos->transform().position(), glm::quat(1, 0, 0, 0), parent ? &parent->transform() : nullptr);
}

} // namespace vd
