/*
 * Orbits a camera round a target, with the angles driven by two velocities that fade each frame.
 * update() turns keys and auto-rotation into velocity; lateUpdate() adds drag through the hooks,
 * applies the velocities to the angles and places the camera.
 */
#include "bicycle/OrbitCameraBase.h"

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>

namespace vd {

// Takes off or adds a single turn before clamping: -400 becomes -40, while -800 becomes -440 and
// ends at `min`.
float OrbitCameraBase::ClampAngle(float angle, float min, float max) {
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return std::clamp(angle, min, max);
}

void OrbitCameraBase::start() {
    autoRotateValue = 1.0f;
    // Remembers the choice made with R apart from autoRotateOn, which shift forces on, so
    // releasing shift can restore it.
    rkeyActive = autoRotateOn;
    const glm::vec3 euler = transform().eulerAngles();
    rotationYAxis = euler.y;
    rotationXAxis = euler.x;
    originalAutoRotateSpeed = autoRotateSpeed;
    if (Rigidbody* body = gameObject().getComponent<Rigidbody>()) body->constraints |= FreezeRotation;
}

void OrbitCameraBase::update() {
    if (autoRotateOn) velocityX += autoRotateSpeed * autoRotateValue * Time::deltaTime();
    if (Input::getKeyUp("r")) {
        autoRotateOn = !autoRotateOn;
        rkeyActive = autoRotateOn;
    }
    if (Input::getKeyDown("left shift") && !faster) {
        faster = true;
        autoRotateOn = true;
        autoRotateSpeed = autoRotateSpeedFast;
    }
    if (Input::getKeyUp("left shift") && faster) {
        faster = false;
        autoRotateSpeed = originalAutoRotateSpeed;
        if (!rkeyActive) autoRotateOn = false;
    }
    autoRotateValue = autoRotateReverse ? -1.0f : 1.0f;
}

void OrbitCameraBase::lateUpdate() {
    GameObject* focus = target.get();
    if (!focus) {
        onNoTarget();
        return;
    }
    addDrag();
    afterDrag();
    rotationYAxis += velocityX;
    rotationXAxis = ClampAngle(rotationXAxis - velocityY, yMinLimit, yMaxLimit);
    // The offset turns only this frame's view and is not accumulated in rotationYAxis.
    const glm::quat rotation = quatFromEuler({rotationXAxis, rotationYAxis + yawOffset(), 0.0f});

    // A positive wheel brings the camera closer.
    distance = std::clamp(distance - 5.0f * Input::getAxis("Mouse ScrollWheel"), distanceMin, distanceMax);
    const glm::vec3 centre = focus->transform().position();
    if (collision) {
        RaycastHit hit;
        if (Physics::linecast(centre, transform().position(), hit)) distance -= hit.distance;
    }
    transform().setPositionAndRotation(centre + rotation * glm::vec3(0.0f, 0.0f, -distance), rotation);

    // The share of velocity lost this frame: 0.02 s at a smoothTime of 10 removes a fifth. Capping
    // it at 1 keeps a long frame from reversing the spin.
    const float decay = std::clamp(Time::deltaTime() * smoothTime, 0.0f, 1.0f);
    velocityX -= velocityX * decay;
    velocityY -= velocityY * decay;
}

} // namespace vd
