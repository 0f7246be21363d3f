#pragma once
// How a gamepad plays the game: the left stick steers and pedals, the right trigger pedals and
// the left trigger brakes, the right stick turns the orbit camera ("Camera X", "Camera Y"), and the buttons press the
// keyboard's keys, so every control the keyboard has works from the pad as well.
#include <optional>
#include <string_view>

namespace vd {

// SDL_GameControllerButton values, repeated here so that no SDL type leaves the device layer.
enum class GamepadButton {
    A = 0, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    DpadUp, DpadDown, DpadLeft, DpadRight,
};

struct GamepadSticks {
    float leftX = 0, leftY = 0;   // -1..1, y up
    float rightX = 0, rightY = 0; // -1..1, y up
    float leftTrigger = 0, rightTrigger = 0; // 0..1
};

class GamepadMapping {
public:
    static constexpr float kDeadZone = 0.15f;
    static constexpr float kCameraRate = 6.0f; // "Camera X"/"Camera Y" units per second at full tilt

    // The keyboard key a button stands for, or nothing for an unused button.
    static std::optional<std::string_view> keyFor(GamepadButton button);
    // The button's own key name, held too, for menus that read the pad as a pad: "gamepad a",
    // "gamepad b", "gamepad back", "gamepad start", "gamepad up", "gamepad down", "gamepad left",
    // "gamepad right"; nothing for the other buttons.
    static std::optional<std::string_view> buttonName(GamepadButton button);
    // A raw stick value (-32768..32767) in -1..1 with the dead zone removed and the range rescaled.
    static float stick(int raw);
    // The "Vertical" and "Horizontal" axis values the pad gives.
    static float vertical(const GamepadSticks& s) { return s.leftY + s.rightTrigger - s.leftTrigger; }
    static float horizontal(const GamepadSticks& s) { return s.leftX; }
};

} // namespace vd
