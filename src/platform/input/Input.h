#pragma once
// Keys by lower-case name ("w", "space", "up", "escape", "left shift"), held / pressed / released
// this frame, and named axes smoothed like a game axis. Device layers and the script runner feed
// it; game code only reads it.
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace vd {

class Input {
public:
    static bool getKey(std::string_view key);
    static bool getKeyDown(std::string_view key); // went down this frame
    static bool getKeyUp(std::string_view key);   // went up this frame
    // "Vertical", "Horizontal" (arrow keys, WASD, gamepad stick) in -1..1; other axes set by devices.
    static float getAxis(std::string_view axis);
    static float getAxisRaw(std::string_view axis);
    // Device acceleration in g (x right, y up, z out of the screen); zero without a tilt sensor.
    static glm::vec3 acceleration();

    // Feeding.
    static void setKey(std::string_view key, bool down);
    // Down now, up at the start of the next frame.
    static void tapKey(std::string_view key);
    // A device value for an axis (gamepad stick, mouse motion); added to the keys' value.
    static void setAxisInput(std::string_view axis, float value);
    static void setAcceleration(glm::vec3 g);
    // Start of a frame: clears this-frame edges, applies pending taps, smooths the axes.
    static void beginFrame(float unscaledDeltaTime);
    static void reset();

    static constexpr float kAxisSensitivity = 3.0f; // units/s toward a held key
    static constexpr float kAxisGravity = 3.0f;     // units/s back to rest

private:
    struct State {
        std::unordered_set<std::string> held, pressed, released, tapped;
        std::unordered_map<std::string, float> smoothed, deviceInput;
        glm::vec3 acceleration{0.0f};
    };
    static State& state();
    static float keyTarget(std::string_view axis);
};

} // namespace vd
