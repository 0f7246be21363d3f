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

camSwitcher& chaseCamera(GameObject& bicycle) {
    GameObject& rig = createGameObject("CameraRig");
    GameObject& back = createGameObject("BackCamera", &rig.transform());
    back.setTag("MainCamera");
    Camera& camera = back.addComponent<Camera>();
    camera.farClipPlane = 600.0f;
    back.addComponent<LayerCullingScript>();
    back.transform().setPosition(bicycle.transform().position() + glm::vec3(0, 1.5f, -4.0f));
    GameObject& aroundObject = createGameObject("AroundCamera", &rig.transform());
    Camera& around = aroundObject.addComponent<Camera>();
    around.setEnabled(false);
    aroundObject.addComponent<OrbitCamera>().target = &bicycle; // the race's orbit view, kept ready
    auto& chase = rig.addComponent<camSwitcher>();
    chase.backCamera = &camera;
    chase.aroundCamera = &around;
    chase.cameraTarget = &bicycle;
    chase.dist = 3.6f;
    chase.height = 1.4f;

    // The front view: a camera on the bicycle looking back at the rider.
    GameObject& front = createGameObject("FrontCameraView", &bicycle.transform());
    front.transform().setLocalPosition({0.3f, 1.4f, 2.6f});
    front.transform().setLocalEulerAngles({12.0f, 188.0f, 0.0f});
    front.addComponent<Camera>().depth = 1.0f;
    front.setActive(false);
    createGameObject("CameraController").addComponent<CameraController>().FrontCameraView = &front;
    return chase;
}

} // namespace vd
