#pragma once
// The loading panel's progress source: feeds the ride's background load into the bar each frame.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace vd {

class Loading;

class RideLoadProgress : public Component {
public:
    ObjectRef<Loading> loading;

protected:
    void onEnable() override { update(); }
    void update() override;
};

} // namespace vd
