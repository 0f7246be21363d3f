#pragma once
// The scene's holder of the bicycle's front view: the camera switch shows `FrontCameraView` in
// place of the chase camera.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"

namespace vd {

class CameraController : public Component {
public:
    ObjectRef<GameObject> FrontCameraView;
};

} // namespace vd
