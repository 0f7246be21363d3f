/*
 * Translates gamepad buttons into key names and raw stick readings into axis values. It keeps no
 * state, so each result depends on the argument alone. A button can have a name in both tables, in
 * which case the caller can hold both keys at once.
 */
#include "platform/input/GamepadMapping.h"

#include <algorithm>
#include <cmath>

namespace vd {

std::optional<std::string_view> GamepadMapping::keyFor(GamepadButton button) {
    switch (button) {
    case GamepadButton::A: return "space";          // bunny hop
    case GamepadButton::B: return "x";              // rear brake
    case GamepadButton::X: return "n";              // back flip
    case GamepadButton::Y: return "r";              // restart upright
    case GamepadButton::LeftShoulder: return "m";   // turn 180
    case GamepadButton::RightShoulder: return "b";  // hop to the right
    case GamepadButton::RightStick: return "2";     // manual, full pedalling
    case GamepadButton::DpadUp: return "f";         // weight forward
    case GamepadButton::DpadDown: return "v";       // weight back
    case GamepadButton::DpadLeft: return "q";       // weight left
    case GamepadButton::DpadRight: return "e";      // weight right
    case GamepadButton::Back: return "c";           // reverse
    case GamepadButton::Start: return "escape";     // pause / back
    // Guide and LeftStick end up here and press no key.
    default: return std::nullopt;
    }
}

std::optional<std::string_view> GamepadMapping::buttonName(GamepadButton button) {
    switch (button) {
    case GamepadButton::A: return "gamepad a";
    case GamepadButton::B: return "gamepad b";
    case GamepadButton::Back: return "gamepad back";
    case GamepadButton::Start: return "gamepad start";
    case GamepadButton::DpadUp: return "gamepad up";
    case GamepadButton::DpadDown: return "gamepad down";
    case GamepadButton::DpadLeft: return "gamepad left";
    case GamepadButton::DpadRight: return "gamepad right";
    default: return std::nullopt;
    }
}

// The division maps -32768 to just below -1, which the clamp corrects. Rescaling makes the output
// start from 0 at the edge of the dead zone instead of jumping to 0.15: raw 16384 is about 0.5 and
// gives (0.5 - 0.15) / 0.85, or about 0.41.
float GamepadMapping::stick(int raw) {
    const float v = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
    if (std::abs(v) < kDeadZone) return 0.0f;
    return std::copysign((std::abs(v) - kDeadZone) / (1.0f - kDeadZone), v);
}

} // namespace vd
