/*
 * Derives world poses from local ones by walking the parent chain, and converts world-space writes
 * back into the local position, rotation and scale that are stored. World values are worked out on
 * each read, so moving a parent needs no update of its children. Changes to a pose or parent end
 * in noteChange, which stamps the shared clock that lastChangeInChain reports from.
 */
#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace vd {

// fmod keeps the sign of its input: -390 gives -30, and the added turn makes it 330.
float wrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // fmod of a tiny negative number rounds up to exactly 360.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

glm::quat quatFromEuler(glm::vec3 degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // The rightmost factor acts first. The matrix elements read in eulerFromQuat assume this same
    // order, so the two must change together.
    return qy * qx * qz;
}

glm::vec3 eulerFromQuat(glm::quat q) {
    q = glm::normalize(q);
    // Rotation matrix elements for R = Ry * Rx * Rz.
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    const float m12 = 2.0f * (y * z - w * x); // row 1, column 2
    // This element is minus the sine of the pitch. Rounding can push it slightly past 1, where
    // asin would return NaN.
    const float sinPitch = std::clamp(-m12, -1.0f, 1.0f);
    float pitch = std::asin(sinPitch);
    float yaw, roll;
    // All four elements below carry a factor of cos(pitch). Past about 89.2 degrees it is nearly
    // zero, and atan2 would be left with rounding noise.
    if (std::abs(sinPitch) < 0.9999f) {
        const float m02 = 2.0f * (x * z + w * y);
        const float m22 = 1.0f - 2.0f * (x * x + y * y);
        const float m10 = 2.0f * (x * y + w * z);
        const float m11 = 1.0f - 2.0f * (x * x + z * z);
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    } else {
        // Gimbal lock: fold the roll into the yaw.
        const float m00 = 1.0f - 2.0f * (y * y + z * z);
        const float m20 = 2.0f * (x * z - w * y);
        yaw = std::atan2(-m20, m00);
        roll = 0.0f;
    }
    // asin yields -90 to 90, so a pitch of -30 comes back as 330.
    return {wrapDegrees(glm::degrees(pitch)), wrapDegrees(glm::degrees(yaw)), wrapDegrees(glm::degrees(roll))};
}

glm::vec3 Transform::localEulerAngles() const { return eulerFromQuat(localRotation_); }
void Transform::setLocalEulerAngles(glm::vec3 degrees) {
    localRotation_ = quatFromEuler(degrees);
    noteChange();
}

glm::vec3 Transform::position() const {
    return parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
}

glm::quat Transform::rotation() const {
    return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

glm::vec3 Transform::eulerAngles() const { return eulerFromQuat(rotation()); }

// Multiplies axis by axis and ignores rotation, so below a rotated parent with uneven scale the
// result is only an approximation.
glm::vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::setPosition(glm::vec3 p) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(p) : p;
    noteChange();
}

void Transform::setRotation(glm::quat q) {
    // Solves parent * local = q for the local rotation. Normalizing stops rounding error from
    // building up over many turns.
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
    noteChange();
}

void Transform::setEulerAngles(glm::vec3 degrees) { setRotation(quatFromEuler(degrees)); }

void Transform::setPositionAndRotation(glm::vec3 p, glm::quat q) {
    setPosition(p);
    setRotation(q);
}

glm::mat4 Transform::localToWorldMatrix() const {
    // Scale acts first, then rotation, then translation, matching transformPoint.
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1.0f), localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 Transform::transformPoint(glm::vec3 local) const {
    const glm::vec3 inParent = localPosition_ + localRotation_ * (localScale_ * local);
    return parent_ ? parent_->transformPoint(inParent) : inParent;
}

// Recurses to the root first, then undoes offset, rotation and scale level by level on the way
// back. Scale components are divisors here, so they must be nonzero along the whole chain.
glm::vec3 Transform::inverseTransformPoint(glm::vec3 world) const {
    const glm::vec3 inParent = parent_ ? parent_->inverseTransformPoint(world) : world;
    return (glm::inverse(localRotation_) * (inParent - localPosition_)) / localScale_;
}

glm::vec3 Transform::transformDirection(glm::vec3 local) const { return rotation() * local; }

glm::vec3 Transform::inverseTransformDirection(glm::vec3 world) const {
    return glm::inverse(rotation()) * world;
}

glm::vec3 Transform::transformVector(glm::vec3 local) const {
    const glm::vec3 inParent = localRotation_ * (localScale_ * local);
    return parent_ ? parent_->transformVector(inParent) : inParent;
}

// A local delta is rotated but not scaled, so one unit stays one world unit under a scaled parent.
void Transform::translate(glm::vec3 delta, bool inWorldSpace) {
    setPosition(position() + (inWorldSpace ? delta : transformDirection(delta)));
}

void Transform::rotate(glm::vec3 degrees, bool inWorldSpace) {
    const glm::quat turn = quatFromEuler(degrees);
    if (inWorldSpace) {
        // Multiplying on the left turns about world axes; the local branch multiplies on the right
        // and needs no parent.
        setRotation(turn * rotation());
    } else {
        localRotation_ = glm::normalize(localRotation_ * turn);
        noteChange();
    }
}

void Transform::rotateAround(glm::vec3 point, glm::vec3 axis, float degrees) {
    if (glm::length(axis) < 1e-6f) return;
    const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    // Swings the offset from the pivot: (0, 0, 1) turned 90 degrees about y around the origin
    // lands on (1, 0, 0). The rotation below then turns the object by the same amount.
    setPosition(point + turn * (position() - point));
    setRotation(turn * rotation());
}

void Transform::lookAt(glm::vec3 target, glm::vec3 worldUp) {
    glm::vec3 forward = target - position();
    if (glm::length(forward) < 1e-6f) return;
    forward = glm::normalize(forward);
    glm::vec3 right = glm::cross(worldUp, forward);
    // The cross product vanishes when the view runs along worldUp, so world z stands in for it; if
    // the view runs along z too, x is used as right.
    if (glm::length(right) < 1e-6f) right = glm::cross(glm::vec3(0, 0, 1), forward);
    if (glm::length(right) < 1e-6f) right = glm::vec3(1, 0, 0);
    right = glm::normalize(right);
    const glm::vec3 up = glm::cross(forward, right);
    // The columns are the images of the x, y and z axes, so local z ends up pointing at the
    // target.
    setRotation(glm::quat_cast(glm::mat3(right, up, forward)));
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && (newParent == this || newParent->isChildOf(*this))) return; // no cycles
    // The world pose must be read before the relinking below, because these getters go through
    // parent_.
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    // parent_ is already the new parent here, so the setters convert into its space. Without this
    // step the local values stay and the world pose may jump.
    if (worldPositionStays) {
        setPosition(worldPos);
        setRotation(worldRot);
        localScale_ = parent_ ? worldScale / parent_->lossyScale() : worldScale;
    }
    noteChange();
    // Runs last, so the owner sees the finished links and pose. The early returns above skip it.
    owner_->onParentChanged();
}

// Siblings may share a name: if the first "Body" has no "Wheel", the search moves on to the next
// "Body".
Transform* Transform::find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->gameObject().name() != head) continue;
        if (slash == std::string_view::npos) return c;
        if (Transform* found = c->find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

int Transform::siblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

} // namespace vd
