#include "bicycle/camSwitcher.h"

#include "bicycle/PlayerHub.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

namespace vd {
namespace {

// Interpolates between two angles along the shorter way round, the factor clamped to 0..1.
float lerpAngle(float from, float to, float t) {
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta < -180.0f) delta += 360.0f;
    return from + delta * std::clamp(t, 0.0f, 1.0f);
}

void show(Camera* camera, bool shown) {
    if (camera) camera->gameObject().setActive(shown);
}

} // namespace

void camSwitcher::start() {
    if (!AI) linkPlayerHub(ctrlHub, outsideControls, "camSwitcher");
    if (Camera* around = aroundCamera.get()) orbitcamera = around->gameObject().getComponent<OrbitCameraBase>();
    if (Camera* back = backCamera.get()) back->setEnabled(true);
    if (Camera* around = aroundCamera.get()) around->setEnabled(false);
    currentCamera = backCamera;
    if (Rigidbody* body = gameObject().getComponent<Rigidbody>()) body->constraints |= FreezeRotation;
    if (GameObject* t = cameraTarget.get()) currentTargetAngle = t->transform().eulerAngles().z;
}

void camSwitcher::lateUpdate() {
    const float dt = Time::deltaTime();
    if (Camera* back = backCamera.get()) {
        back->setEnabled(true);
        if (!IsFrontCamera) show(back, true);
    }
    if (Camera* around = aroundCamera.get()) {
        around->setEnabled(false);
        show(around, false);
    }
    currentCamera = backCamera;
    Camera* camera = currentCamera.get();
    if (!camera) return;

    float fov = std::clamp(camera->fieldOfView, kMinFieldOfView, kMaxFieldOfView);
    if (fov < kRestFieldOfView) fov += kFieldOfViewDrift * dt;
    if (fov > kRestFieldOfView) fov -= kFieldOfViewDrift * dt;
    camera->fieldOfView = fov;

    GameObject* followed = cameraTarget.get();
    if (!followed) return;
    Transform& eye = camera->transform();
    const Transform& t = followed->transform();
    const glm::vec3 targetEuler = t.eulerAngles();
    const float yaw = lerpAngle(eye.eulerAngles().y, targetEuler.y, 3.0f * dt);
    const float y = eye.position().y + (t.position().y + height - eye.position().y) * std::clamp(2.0f * dt, 0.0f, 1.0f);
    glm::vec3 position = t.position() - quatFromEuler({0.0f, yaw, 0.0f}) * glm::vec3(0.0f, 0.0f, 1.0f) * dist;
    position.y = y;

    const float roll = targetEuler.z;
    if (roll > 0.0f && roll < 180.0f) currentTargetAngle = roll / 10.0f;
    if (roll > 180.0f) currentTargetAngle = -(360.0f - roll) / 10.0f;
    eye.setPositionAndRotation(position, quatFromEuler({height * 10.0f, yaw, currentTargetAngle}));
}

void camSwitcher::SwitchCamera() {
    ++count;
    camController = GameObject::findObjectOfType<CameraController>();
    CameraController* controller = camController.get();
    if (!controller) return;
    GameObject* front = controller->FrontCameraView.get();
    if (!IsFrontCamera) {
        show(backCamera.get(), false);
        if (front) front->setActive(true);
    } else {
        show(backCamera.get(), true);
        if (front) front->setActive(false);
    }
    IsFrontCamera = !IsFrontCamera;
}

} // namespace vd
