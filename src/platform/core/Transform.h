#pragma once
// Position, rotation and scale in a parent hierarchy. Axes: left-handed, y up, z forward, x right;
// Euler angles are degrees in [0, 360), applied z, then x, then y (roll, pitch, yaw).
#include <algorithm>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

namespace vd {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    // Local space (relative to the parent).
    glm::vec3 localPosition() const { return localPosition_; }
    glm::quat localRotation() const { return localRotation_; }
    glm::vec3 localScale() const { return localScale_; }
    glm::vec3 localEulerAngles() const;
    void setLocalPosition(glm::vec3 p) {
        localPosition_ = p;
        noteChange();
    }
    void setLocalRotation(glm::quat q) {
        localRotation_ = glm::normalize(q);
        noteChange();
    }
    void setLocalScale(glm::vec3 s) {
        localScale_ = s;
        noteChange();
    }
    void setLocalEulerAngles(glm::vec3 degrees);

    // World space.
    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 eulerAngles() const;
    glm::vec3 lossyScale() const;
    void setPosition(glm::vec3 p);
    void setRotation(glm::quat q);
    void setEulerAngles(glm::vec3 degrees);
    void setPositionAndRotation(glm::vec3 p, glm::quat q);

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 transformPoint(glm::vec3 local) const;
    glm::vec3 inverseTransformPoint(glm::vec3 world) const;
    glm::vec3 transformDirection(glm::vec3 local) const;       // rotation only
    glm::vec3 inverseTransformDirection(glm::vec3 world) const; // rotation only
    glm::vec3 transformVector(glm::vec3 local) const;          // rotation and scale

    void translate(glm::vec3 delta, bool inWorldSpace = false);
    // Turns by Euler degrees about the local axes (or the world axes).
    void rotate(glm::vec3 degrees, bool inWorldSpace = false);
    void rotateAround(glm::vec3 point, glm::vec3 axis, float degrees);
    // Points forward at the target, keeping the up hint as close to up as it can.
    void lookAt(glm::vec3 target, glm::vec3 worldUp = glm::vec3(0, 1, 0));

    // Hierarchy.
    Transform* parent() const { return parent_; }
    Transform& root();
    void setParent(Transform* newParent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int index) const { return children_.at(static_cast<std::size_t>(index)); }
    // Finds a descendant by a path of names ("Body/Wheel"), or nullptr.
    Transform* find(std::string_view path) const;
    bool isChildOf(const Transform& ancestor) const;
    int siblingIndex() const;

    // A tick of one clock shared by every transform, taken whenever a transform's own pose or
    // parent changes. A world pose read at tick T still stands while no transform on its chain
    // has changed after T, so a reader can tell "nothing moved" without working the pose out.
    static std::uint64_t changeClock() { return changeClock_; }
    // The latest change to this transform or to any of its parents.
    std::uint64_t lastChangeInChain() const {
        std::uint64_t latest = changedAt_;
        for (const Transform* t = parent_; t; t = t->parent_) latest = std::max(latest, t->changedAt_);
        return latest;
    }

private:
    friend class GameObject;
    friend class SceneManager;
    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    std::uint64_t changedAt_ = 0;
    inline static std::uint64_t changeClock_ = 0;
    void noteChange() { changedAt_ = ++changeClock_; }
};

// Euler conversions shared by transforms, cameras and physics.
glm::quat quatFromEuler(glm::vec3 degrees);
// Degrees in [0, 360) for each axis.
glm::vec3 eulerFromQuat(glm::quat q);
// Angle in [0, 360).
float wrapDegrees(float degrees);

} // namespace vd
