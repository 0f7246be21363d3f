/*
 * Creates the root under its parent, sets its world pose, then lets the template's build function,
 * if any, fill it.
 */
#include "platform/core/Template.h"

#include "platform/core/GameObject.h"

namespace vd {

GameObject& instantiate(const Template& from, glm::vec3 position, glm::quat rotation, Transform* parent) {
    GameObject& root = createGameObject(from.name, parent);
    root.transform().setPositionAndRotation(position, rotation);
    if (from.build) from.build(root);
    return root;
}

} // namespace vd
