#pragma once
// The position texts' volume at a gate of a sprint against the AI riders: the player's marker
// (tagged "POs") leaving it shows "1st Position" (its `UpTrig`) when no AI rider reached the gate
// before, else "2St position" (its `Downscript`). It arms the one that applies while the marker
// is inside and disarms both once they have written, so each gate tells the player once, on the
// way through.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/ui/Text.h"

namespace vd {

class StandingSwitch : public Component {
public:
    // Scene-set: the HUD's position text.
    ObjectRef<Text> label;

    void onTriggerEnter(Collider& other) override;
    // After the position texts on the same object have written theirs.
    void onTriggerExit(Collider& other) override;

private:
    void arm(bool markerInside);

    bool aiRiderFirst_ = false;
    bool told_ = false;
};

} // namespace vd
