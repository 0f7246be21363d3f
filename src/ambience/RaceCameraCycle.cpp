#include "ambience/RaceCameraCycle.h"

namespace vd {

void RaceCameraCycle::NextView() {
    camSwitcher* rig = chase.get();
    if (!rig) return;
    switch (view_) {
    case View::Chase:
        rig->SwitchCamera();
        if (rig->IsFrontCamera) {
            view_ = View::Front;
            return;
        }
        break; // no front view in this scene: straight on to the orbit
    case View::Front:
        rig->SwitchCamera(); // the front view off, the chase camera back
        break;
    case View::Orbit:
        showOrbit(false);
        view_ = View::Chase;
        return;
    }
    showOrbit(true);
    view_ = View::Orbit;
}

void RaceCameraCycle::showOrbit(bool shown) {
    camSwitcher& rig = *chase;
    rig.setEnabled(!shown); // awake again, it shows its chase camera and hides the orbit
    if (rig.backCamera) rig.backCamera->gameObject().setActive(!shown);
    if (Camera* orbit = rig.aroundCamera.get()) {
        orbit->gameObject().setActive(shown);
        orbit->setEnabled(shown);
    }
    if (tutorial) tutorial->setActive(shown);
}

} // namespace vd
