#pragma once
// Conversions between the engine's glm values and Bullet's (physics sources only).
#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace vd {

inline btVector3 toBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::vec3 toGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion toBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat toGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btTransform toBt(const glm::vec3& position, const glm::quat& rotation) {
    return btTransform(toBt(rotation), toBt(position));
}

// Velocity changes that respect the body's frozen axes.
inline void addLinearVelocity(btRigidBody& body, const btVector3& change) {
    body.setLinearVelocity(body.getLinearVelocity() + change * body.getLinearFactor());
}
inline void addAngularVelocity(btRigidBody& body, const btVector3& change) {
    body.setAngularVelocity(body.getAngularVelocity() + change * body.getAngularFactor());
}

} // namespace vd
