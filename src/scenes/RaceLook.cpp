#include "scenes/RaceLook.h"

#include "ambience/LayerCullingScript.h"
#include "ambience/OrbitCamera.h"
#include "bicycle/CameraController.h"
#include "platform/core/GameObject.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"

namespace vd {

void daylight() {
    RenderSettings::reset();
    RenderSettings::skybox = RenderSettings::makeSky(rgb(0x3B7BD8), rgb(0xCFE7F5), rgb(0x7A8C5A));
    RenderSettings::fogColor = rgb(0xCFE2EE);
    RenderSettings::fogStartDistance = 80.0f;
    RenderSettings::fogEndDistance = 420.0f;
    GameObject& sun = createGameObject("Sun");
    sun.transform().setEulerAngles({48.0f, -35.0f, 0.0f});
    sun.addComponent<Light>();
}

camSwitcher& chaseCameraRig() {
    GameObject& rig = createGameObject("CameraRig");
    GameObject& back = createGameObject("BackCamera", &rig.transform());
    back.setTag("MainCamera");
    Camera& camera = back.addComponent<Camera>();
    camera.farClipPlane = 600.0f;
    back.addComponent<LayerCullingScript>();
    GameObject& aroundObject = createGameObject("AroundCamera", &rig.transform());
    Camera& around = aroundObject.addComponent<Camera>();
    around.setEnabled(false);
    aroundObject.addComponent<OrbitCamera>(); // the race's orbit view, kept ready
    auto& chase = rig.addComponent<camSwitcher>();
    chase.backCamera = &camera;
    chase.aroundCamera = &around;
    chase.dist = 3.6f;
    chase.height = 1.4f;
    createGameObject("CameraController").addComponent<CameraController>();
    return chase;
}

void mountChaseCamera(camSwitcher& chase, GameObject& bicycle) {
    chase.cameraTarget = &bicycle;
    if (chase.backCamera) chase.backCamera->transform().setPosition(bicycle.transform().position() + bicycle.transform().rotation() * glm::vec3(0, 1.5f, -4.0f));
    if (chase.aroundCamera)
        if (auto* orbit = chase.aroundCamera->gameObject().getComponent<OrbitCamera>()) orbit->target = &bicycle;
    // The front view: a camera on the bicycle looking back at the rider.
    GameObject& front = createGameObject("FrontCameraView", &bicycle.transform());
    front.transform().setLocalPosition({0.3f, 1.4f, 2.6f});
    front.transform().setLocalEulerAngles({12.0f, 188.0f, 0.0f});
    front.addComponent<Camera>().depth = 1.0f;
    front.setActive(false);
    if (auto* controller = GameObject::findObjectOfType<CameraController>()) controller->FrontCameraView = &front;
}

camSwitcher& chaseCamera(GameObject& bicycle) {
    camSwitcher& chase = chaseCameraRig();
    mountChaseCamera(chase, bicycle);
    return chase;
}

} // namespace vd
