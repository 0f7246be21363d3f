#pragma once
// Feeds the developer overlay (F1) from the bicycle on its object: plots of speed, centre of mass
// and both wheels' slip, and the control hub's current values.
#include "bicycle/bicycle_code.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace vd {

class BicycleTelemetry : public Component {
public:
    ObjectRef<bicycle_code> bike; // default: the one on the same object

protected:
    void start() override;
    void lateUpdate() override;
};

} // namespace vd
