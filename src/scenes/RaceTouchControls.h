#pragma once
// The race's on-screen riding controls: the touch bridge's gas and brake on the right, the
// steering buttons or wheel on the left (as the player's control scheme lays them out), and the
// joystick panel's skid-brake and stand-up buttons. They drive the player's hub beside the keys
// and the gamepad.
namespace vd {

class Transform;
class Velk_MobileButtons;
class controlHub;

Velk_MobileButtons& buildTouchControls(Transform& canvas, controlHub& hub);

} // namespace vd
