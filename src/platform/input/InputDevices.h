#pragma once
// The desktop's input devices, read from SDL's event queue each frame (window mode only):
// keyboard keys by their lower-case SDL names, the mouse as the first touch and as the "Mouse X",
// "Mouse Y" and "Mouse ScrollWheel" axes, real touch screens as further touches, an accelerometer
// as the device tilt, and gamepads through SDL's game controller (see GamepadMapping). Closing
// the window quits the game.
#include "platform/core/Engine.h"

#include <cstdint>
#include <map>
#include <memory>

namespace vd {

class InputDevices : public EngineSystem {
public:
    InputDevices();
    ~InputDevices() override;
    void pollInput() override;

private:
    struct Devices;
    std::unique_ptr<Devices> devices_;
};

} // namespace vd
