#pragma once
// The player's chase camera: late in each frame it follows `cameraTarget` from behind at `dist`,
// easing its yaw and height, rolling a tenth of the bicycle's roll, looking down `height` × 10
// degrees and keeping its field of view near 60. The camera button swaps it for the scene's
// front view.
#include "bicycle/CameraController.h"
#include "bicycle/OrbitCameraBase.h"
#include "bicycle/controlHub.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"
#include "platform/render/Camera.h"

namespace vd {

class camSwitcher : public Component {
public:
    // Scene settings.
    ObjectRef<Camera> backCamera;   // the chase camera
    ObjectRef<Camera> aroundCamera; // a second camera, kept disabled
    ObjectRef<GameObject> cameraTarget; // set by the spawner
    float dist = 3.0f;   // m behind the target
    float height = 1.0f; // m above the target; also the pitch (× 10 degrees)
    bool AI = false;     // skip the hub lookup
    // Orbit settings kept for the scene author; nothing reads them.
    float distance = 3.0f, xSpeed = 10.0f, ySpeed = 10.0f, yMinLimit = -90.0f, yMaxLimit = 90.0f;
    float distanceMin = 2.0f, distanceMax = 10.0f, smoothTime = 0.2f;

    // State.
    ObjectRef<Camera> currentCamera; // always backCamera
    float currentTargetAngle = 0.0f; // camera roll, degrees
    bool IsFrontCamera = false;
    int count = 0;                   // view switches
    ObjectRef<CameraController> camController;
    ObjectRef<OrbitCameraBase> orbitcamera; // from aroundCamera; not used further
    ObjectRef<GameObject> ctrlHub;
    ObjectRef<controlHub> outsideControls;

    static constexpr float kMinFieldOfView = 50.0f, kMaxFieldOfView = 85.0f, kRestFieldOfView = 60.0f; // degrees
    static constexpr float kFieldOfViewDrift = 10.0f; // degrees per second toward the rest value
    // Leaves and crowns: passable for riders, but the camera keeps out of them. Scenery puts
    // trigger shapes for them on this layer.
    static constexpr int kFoliageLayer = 10;

    // The camera button.
    void SwitchCamera();

protected:
    void start() override;
    void lateUpdate() override;

private:
    // Where the camera can stand on its way from the target to `wanted`: pulled in along its line
    // of sight to short of the first solid or leafy thing in between.
    glm::vec3 clearView(glm::vec3 target, glm::vec3 wanted) const;

    static constexpr float kSightHeight = 1.0f;  // m above the target, about the rider's chest
    static constexpr float kSightMargin = 0.3f;  // m kept clear in front of what blocks the view
    static constexpr float kNearestView = 0.5f;  // m from the chest, however close the blocker

    float targetYaw_ = 0.0f; // degrees, the heading followed
};

} // namespace vd
