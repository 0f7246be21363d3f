#include "bicycle/keyboardControls.h"

#include "bicycle/PlayerHub.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

#include <algorithm>

namespace vd {
namespace {

// Ramps a weight shift toward +1 while `up` is held and toward -1 while `down` is held (both:
// the up step, then the down step); with neither it drops straight to 0.
float rampMassShift(float value, bool up, bool down) {
    if (!up && !down) return 0.0f;
    if (up) value = std::min(value + keyboardControls::kMassShiftStep, 1.0f);
    if (down) value = std::max(value - keyboardControls::kMassShiftStep, -1.0f);
    return value;
}

} // namespace

void keyboardControls::start() {
    if (!isAi) linkPlayerHub(ctrlHub, outsideControls, "keyboardControls");
}

void keyboardControls::update() {
    controlHub* hub = outsideControls.get();
    if (!hub) return;

    // Each control is written only while a key or the stick uses it (and once as it lets go),
    // so the touch controls drive the same hub while the keys rest.
    if (Input::getKey("2")) {
        throttle_.write(hub->Vertical, 1.0f);
    } else {
        const float forward = Input::getAxis("Vertical");
        // Back on the stick (S, Down, the brake trigger) holds the brake control, as the touch
        // brake does: the bicycle brakes while rolling and reverses once stopped, writing the
        // throttle itself meanwhile.
        const bool braking = forward < -kBrakeThreshold;
        brake_.write(hub->isBraking, braking);
        if (braking) throttle_.keep();
        else throttle_.write(hub->Vertical, forward >= 0.0f ? forward / kForwardAxisDivisor : forward);
        steer_.write(hub->Horizontal, Input::getAxis("Horizontal"));
    }
    weightFore_.write(hub->VerticalMassShift, rampMassShift(hub->VerticalMassShift, Input::getKey("f"), Input::getKey("v")));
    weightSide_.write(hub->HorizontalMassShift, rampMassShift(hub->HorizontalMassShift, Input::getKey("e"), Input::getKey("q")));
    rearBrake_.write(hub->rearBrakeOn, Input::getKey("x"));
    restart_.write(hub->restartBike, Input::getKey("r"));
    fullRestart_.write(hub->fullRestartBike, Input::getKey("right shift"));
    // The reverse press waits in the hub until a physics step has read it: a frame without a
    // step would otherwise lose it.
    if (Input::getKeyDown("c")) {
        hub->reverse = true;
        reversePressStep_ = Time::fixedStepCount();
    } else if (reversePressStep_ >= 0 && Time::fixedStepCount() > reversePressStep_) {
        hub->reverse = false;
        reversePressStep_ = -1;
    }
}

} // namespace vd
