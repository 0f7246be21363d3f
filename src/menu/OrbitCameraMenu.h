#pragma once
// The garage's showroom camera: turns around the vehicle as the first touch drags, zooms with the
// mouse wheel, and warns every frame while it has no target.
#include "bicycle/OrbitCameraBase.h"

namespace vd {

class OrbitCameraMenu : public OrbitCameraBase {
protected:
    void addDrag() override;
    void onNoTarget() override;
};

} // namespace vd
