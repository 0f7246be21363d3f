/*
 * Places the chase camera behind the target after the frame's updates and swaps it with the front
 * view. lateUpdate derives heading and lean from the target, eases from the camera's present yaw
 * and height, and passes the wanted spot through clearView before moving the camera. IsFrontCamera
 * is shared: SwitchCamera flips it, and lateUpdate shows the chase camera's object again while it
 * is false.
 */
#include "bicycle/camSwitcher.h"

#include "bicycle/BicycleTemplates.h"
#include "bicycle/PlayerHub.h"
#include "bicycle/RiderRagdoll.h"
#include "platform/core/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

namespace vd {
namespace {

// Solid scenery: not the bicycle's own parts, not a rag doll, not what rays are told to skip.
constexpr LayerMask kSightBlockers = kDefaultRaycastLayers & ~layerBit(kBicycleLayer) & ~layerBit(RiderRagdoll::kLayer);

// Interpolates between two angles along the shorter way round, the factor clamped to 0..1.
float lerpAngle(float from, float to, float t) {
    // From 350 to 10 the difference is -340, which becomes +20, so half way gives 360 rather than
    // 180. The result is not wrapped back into 0..360.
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
    if (GameObject* t = cameraTarget.get()) {
        currentTargetAngle = t->transform().eulerAngles().z;
        // Gives lateUpdate a heading to use until the right axis yields one.
        targetYaw_ = t->transform().eulerAngles().y;
    }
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

    // Clamping comes first: a field of view of 100 drops to 85 at once, then takes 2.5 s to drift
    // to 60.
    float fov = std::clamp(camera->fieldOfView, kMinFieldOfView, kMaxFieldOfView);
    if (fov < kRestFieldOfView) fov += kFieldOfViewDrift * dt;
    if (fov > kRestFieldOfView) fov -= kFieldOfViewDrift * dt;
    camera->fieldOfView = fov;

    GameObject* followed = cameraTarget.get();
    if (!followed) return;
    Transform& eye = camera->transform();
    const Transform& t = followed->transform();
    // Heading and lean from the bicycle's right axis, which a back flip leaves level: its Euler
    // angles turn over with it and would swing the camera round and upside down.
    const glm::vec3 right = t.right();
    const glm::vec3 heading = glm::cross(right, glm::vec3(0, 1, 0));
    // The cross product is as long as the right axis is level, so it shrinks to nothing when the
    // bicycle lies on its side. Below 0.1, about 6 degrees from vertical, the last heading is
    // kept.
    if (glm::length(heading) > 0.1f) targetYaw_ = glm::degrees(std::atan2(heading.x, heading.z));
    const float yaw = lerpAngle(eye.eulerAngles().y, targetYaw_, 3.0f * dt);
    // At dt 0.02 this covers 4% of the gap: from 1 m toward 2 m the eye rises to 1.04 m. It starts
    // from the height the camera really has, including any change clearView made last frame.
    const float y = eye.position().y + (t.position().y + height - eye.position().y) * std::clamp(2.0f * dt, 0.0f, 1.0f);
    glm::vec3 position = t.position() - quatFromEuler({0.0f, yaw, 0.0f}) * glm::vec3(0.0f, 0.0f, 1.0f) * dist;
    position.y = y;

    const float lean = glm::degrees(std::asin(std::clamp(right.y, -1.0f, 1.0f))); // + leaning one way, - the other
    // A lean of 30 degrees rolls the camera by 3.
    if (lean != 0.0f) currentTargetAngle = lean / 10.0f;
    eye.setPositionAndRotation(clearView(t.position(), position), quatFromEuler({height * 10.0f, yaw, currentTargetAngle}));
}

glm::vec3 camSwitcher::clearView(glm::vec3 target, glm::vec3 wanted) const {
    PhysicsWorld* world = PhysicsWorld::current();
    if (!world) return wanted;
    const glm::vec3 pivot = target + glm::vec3(0.0f, kSightHeight, 0.0f);
    const glm::vec3 toEye = wanted - pivot;
    const float reach = glm::length(toEye);
    // Avoids dividing by a length near zero when the wanted spot is on the pivot.
    if (reach < 1e-4f) return wanted;
    const glm::vec3 along = toEye / reach;
    float clear = reach;
    // The rays run one margin past the wanted spot, so a wall just behind it counts too: with a
    // reach of 3 and a hit at 3.1, the camera stops at 2.8.
    RaycastHit hit;
    // What is solid, then the leaves, which the rider rides through but the camera keeps out of.
    if (world->raycast(pivot, along, hit, reach + kSightMargin, kSightBlockers, QueryTriggerInteraction::Ignore))
        clear = std::min(clear, hit.distance - kSightMargin);
    if (world->raycast(pivot, along, hit, reach + kSightMargin, layerBit(kFoliageLayer), QueryTriggerInteraction::Collide))
        clear = std::min(clear, hit.distance - kSightMargin);
    // A hit at 0.6 leaves 0.3, which is raised to 0.5.
    return pivot + along * std::max(clear, kNearestView);
}

void camSwitcher::SwitchCamera() {
    ++count;
    camController = GameObject::findObjectOfType<CameraController>();
    CameraController* controller = camController.get();
    // Without a controller the flag stays unflipped, so the chase view remains; the press has
    // still been counted.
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
