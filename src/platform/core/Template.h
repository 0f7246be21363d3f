#pragma once
// A template builds an object hierarchy on demand (the bicycle with its rider, a coin, a gate).
// Instantiating places the new root first, so the components wake already in place.
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

namespace vd {

class GameObject;
class Transform;

struct Template {
    std::string name;
    std::function<void(GameObject& root)> build;
};

GameObject& instantiate(const Template& from, glm::vec3 position, glm::quat rotation, Transform* parent = nullptr);

} // namespace vd
