#pragma once
// One input source's hold on one control of the hub. The player's hub is driven by several
// sources at once (keys and gamepad, the touch buttons, the joystick); each writes a control only
// while it is using it, and once more with the control's rest value on the frame it lets go. An
// idle source therefore never overwrites one in use, and a control let go does not stay stuck at
// the last value written.
namespace vd {

template <typename T> class HubControl {
public:
    // Writes `value` into `control` while it differs from `rest`, and on the first call after it
    // came back to `rest`.
    void write(T& control, T value, T rest = T{}) {
        const bool using_ = value != rest;
        if (using_ || inUse_) control = value;
        inUse_ = using_;
    }
    // The source holds the control without writing it: someone else fills it for now (the
    // bicycle writes the throttle while the brake is held), and the next `write` lets it go.
    void keep() { inUse_ = true; }
    bool inUse() const { return inUse_; }

private:
    bool inUse_ = false;
};

} // namespace vd
