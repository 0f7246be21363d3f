#pragma once
// The race's on-screen riding controls: the touch bridge's gas and brake on the right, the
// steering buttons or wheel on the left (as the player's control scheme lays them out), and the
// joystick panel's skid-brake and stand-up buttons. They drive the player's hub beside the keys
// and the gamepad, and show once the player is seen to ride by touch.
namespace vd {

class Transform;
class Velk_MobileButtons;
class controlHub;

Velk_MobileButtons& buildTouchControls(Transform& canvas, controlHub& hub);

// On the desktop the controls wait out of sight until a touch, or a mouse press on the riding
// view (not on a HUD button), is seen; from then on they show in every ride of the run.
bool touchControlsSeen();
void setTouchControlsSeen(bool seen); // a run's start state: not seen

} // namespace vd
