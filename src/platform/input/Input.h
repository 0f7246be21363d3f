#pragma once
// Keys by lower-case name ("w", "space", "up", "escape", "left shift"), held / pressed / released
// this frame, and named axes smoothed like a game axis. Device layers and the script runner feed
// it; game code only reads it.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace vd {

enum class TouchPhase { Began, Moved, Stationary, Ended };

// What the player last used: a key (the keyboard's or the pad's buttons) or a pointer (the mouse
// moved or pressed, a finger touched). Nothing until the first of them.
enum class InputDevice { None, Keys, Pointer };

// A finger on the screen, in window pixels with the origin at the bottom left (y up). The mouse's
// left button is the first touch, finger id 0.
struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f}; // movement since the last frame, px
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    static bool getKey(std::string_view key);
    static bool getKeyDown(std::string_view key); // went down this frame
    static bool getKeyUp(std::string_view key);   // went up this frame
    // "Vertical", "Horizontal" (arrow keys, WASD, gamepad stick) in -1..1; other axes set by devices.
    static float getAxis(std::string_view axis);
    static float getAxisRaw(std::string_view axis);
    // Touches of this frame, in the order they began; an ended touch is listed in its last frame.
    static int touchCount();
    static Touch getTouch(int index);
    static const std::vector<Touch>& touches();
    // The mouse pointer, window pixels, origin bottom left.
    static glm::vec2 mousePosition();
    // Device acceleration in g (x right, y up, z out of the screen); zero without a tilt sensor.
    static glm::vec3 acceleration();
    static InputDevice lastUsed();

    // Feeding.
    static void setKey(std::string_view key, bool down);
    // Down now, up at the start of the next frame.
    static void tapKey(std::string_view key);
    // A device value for an axis (gamepad stick, mouse motion); added to the keys' value.
    static void setAxisInput(std::string_view axis, float value);
    static void setAcceleration(glm::vec3 g);
    // Movement on a per-frame axis ("Mouse X", "Mouse Y", "Mouse ScrollWheel"); the sum of a
    // frame's movements reads back that frame and is not clamped.
    static void addAxisMovement(std::string_view axis, float amount);
    // A finger touched down, moved (down again) or lifted; positions as in Touch.
    static void setTouch(int fingerId, glm::vec2 position, bool down);
    static void setMousePosition(glm::vec2 position);
    // Start of a frame: clears this-frame edges, applies pending taps, smooths the axes.
    static void beginFrame(float unscaledDeltaTime);
    static void reset();

    // How fast a key axis moves toward a held key and back to rest (units/s), the same both ways.
    // The throttle eases in over a third of a second; the steering reaches full lock, and comes
    // back to centre, in an eighth, so that a tap turns in proportion to its length.
    static constexpr float kAxisSensitivity = 3.0f; // "Vertical"
    static constexpr float kSteerAxisRate = 8.0f;   // "Horizontal"

private:
    struct State {
        std::unordered_set<std::string> held, pressed, released, tapped;
        std::unordered_map<std::string, float> smoothed, deviceInput;
        glm::vec3 acceleration{0.0f};
        std::unordered_map<std::string, float> frameMovement;
        std::vector<Touch> touches;
        glm::vec2 mouse{0.0f};
        InputDevice lastUsed = InputDevice::None;
    };
    static State& state();
    static float keyTarget(std::string_view axis);
};

} // namespace vd
