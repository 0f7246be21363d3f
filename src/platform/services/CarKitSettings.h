#pragma once
// The car kit's settings object: one for the whole process, so its switches outlive scene loads.
// The menus set the two steering switches from the player's control scheme; the touch bridge
// reads them every frame.
#include <string>

namespace vd {

enum class CarKitControllerType { Keyboard, Mobile, Gamepad };

class CarKitSettings {
public:
    static CarKitSettings& get();

    // Control scheme numbers as the profile stores them: 0 buttons, 1 tilt, 2 steering wheel.
    // Sets both steering switches; any other number changes nothing and returns false.
    bool applyControlScheme(int scheme);

    CarKitControllerType controllerType = CarKitControllerType::Keyboard;
    bool useTiltSteering = false;   // steer by tilting the device
    bool useSteeringWheel = false;  // steer with the on-screen wheel
    float buttonSensitivity = 3.0f; // per second a held touch button's value rises
    float buttonGravity = 5.0f;     // per second a released touch button's value falls
    float tiltSensitivity = 2.5f;   // steering per g of sideways device acceleration
    std::string handbrakeKey = "space";
    int behaviorPreset = 0;         // the kit's driving-behaviour preset
    bool resetting = false;         // raised while a vehicle is being put back on the track
};

} // namespace vd
