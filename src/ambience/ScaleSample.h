#pragma once
// Each time its object is shown, it grows in from nothing in x and y to its authored scale over
// a second, easing in and out ("easeInOutExpo"): a popup's entrance.
#include "platform/core/Component.h"

namespace vd {

class ScaleSample : public Component {
protected:
    void onEnable() override;
};

} // namespace vd
