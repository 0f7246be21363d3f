#pragma once
// The record through which input sources and the AI drive one bicycle; the bicycle, pedals and
// rider read it. The player's sources write a control only while they use it (HubControl), so
// keys, gamepad and touch share it; when two use one control in the same frame the later wins.
#include "platform/core/Component.h"

namespace vd {

class controlHub : public Component {
public:
    float Vertical = 0.0f;            // throttle 0..1; below 0 brakes the front wheel
    float Horizontal = 0.0f;          // steering, -1 full left .. 1 full right (the touch sum is unclamped)
    float VerticalMassShift = 0.0f;   // rider's weight fore (+) / aft (-), -1..1
    float HorizontalMassShift = 0.0f; // rider's weight right (+) / left (-), -1..1
    bool rearBrakeOn = false;         // rear (skid) brake held
    bool restartBike = false;         // put the bicycle upright where it is (repeats while held)
    bool fullRestartBike = false;     // with restartBike: restart at the fixed start point
    bool reverse = false;             // toggle reverse at standstill; the bicycle clears it
    bool isBraking = false;           // brake control held; the bicycle turns it into brake or reverse
    float speed = 0.0f;               // km/h: the bicycle's bikeSpeed, written each physics step
    float direction = 0.0f;           // the AI's own mode: 1 forward, -1 backing off
    bool IsAI = false;                // carried only
};

} // namespace vd
