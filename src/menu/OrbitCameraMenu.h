#pragma once
// The garage's showroom camera: turns around the vehicle as the first touch drags (a touch that
// began on the menu's controls or panels is theirs and turns nothing), zooms with the mouse
// wheel, and warns every frame while it has no target.
#include "bicycle/OrbitCameraBase.h"

namespace vd {

class OrbitCameraMenu : public OrbitCameraBase {
protected:
    void addDrag() override;
    void onNoTarget() override;

private:
    bool dragging_ = false; // the first touch began over the open stage
};

} // namespace vd
