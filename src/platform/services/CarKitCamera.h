#pragma once
// The car kit's camera rig, as far as the race uses it: a row of views that a button steps
// through. How each view frames the vehicle is up to the camera layer that reads `view()`.
#include "platform/core/Component.h"

namespace vd {

class CarKitCamera : public Component {
public:
    int viewCount = 3; // chase, top, cockpit

    int view() const { return view_; }
    // Steps to the next view, wrapping round to the first.
    void changeCamera() { view_ = viewCount > 0 ? (view_ + 1) % viewCount : 0; }

private:
    int view_ = 0;
};

} // namespace vd
