#pragma once
// The ramp cut: riding into a ramp trigger cuts to the ramp's side camera, which follows the
// rider over the jump until both wheels are down again (at most 4 s, or until the next ramp
// trigger of the same ramp), then the chase view is back and time runs at its normal rate.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"
#include "race/RaceTags.h"

namespace vd {

class bicycle_code;

// Turns its object to face `target` every frame while enabled (the ramp camera's look-at).
class SmoothLookAt : public Component {
public:
    ObjectRef<GameObject> target;

protected:
    void lateUpdate() override;
};

class RampController : public Component {
public:
    static constexpr float kCutSeconds = 4.0f;

    // Scene-set.
    ObjectRef<GameObject> camera;  // the ramp camera
    ObjectRef<SmoothLookAt> smooth; // on that camera

    // State.
    bool isCameraSwitched = false;

    void SwitchCamera(GameObject& entering);
    void ResetCamera();

protected:
    void start() override;
    void update() override; // after the frame's physics steps: the wheels' ground contact is fresh

private:
    ObjectRef<bicycle_code> jumper_; // the bicycle the cut follows
    bool jumped_ = false;            // both its wheels have left the ground since the cut began
};

class RampTrigger : public Component {
public:
    ObjectRef<RampController> ramp;

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    BodiesInside inside_;
};

} // namespace vd
