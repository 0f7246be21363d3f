/*
 * Drains the SDL event queue and passes keyboard, mouse, touch, gamepad and tilt readings to Input
 * in its own names, units and bottom-left origin. Most events are forwarded at once, but stick
 * positions are remembered between polls because SDL reports only changes. After the queue is
 * empty, the remembered sticks and the accelerometer are fed once per poll.
 */
#include "platform/input/InputDevices.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/GamepadMapping.h"
#include "platform/input/Input.h"

#include <SDL.h>
#include <algorithm>
#include <string>

namespace vd {
namespace {

constexpr float kMouseAxisScale = 0.1f; // axis units per pixel of mouse movement
constexpr float kScrollPerNotch = 0.1f; // "Mouse ScrollWheel" units per wheel notch
constexpr float kStandardGravity = 9.80665f; // m/s² in one g

// SDL capitalizes its names, so "Left Shift" becomes "left shift", the form Input's callers use.
std::string keyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

// F11: the window fills the screen, or goes back to its size.
void toggleFullscreen(Uint32 windowId) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    // An event may carry no valid window id; the window of the current GL context is used then.
    if (!window) window = SDL_GL_GetCurrentWindow();
    if (!window) return;
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        Log::warning("Fullscreen switch failed: ", SDL_GetError());
}

// Window coordinates (top-left origin, window units) to input pixels (bottom-left origin).
glm::vec2 toInputPixels(Uint32 windowId, float x, float y) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    if (!window) window = SDL_GL_GetCurrentWindow();
    if (!window) return {x, y};
    int w = 1, h = 1, dw = 1, dh = 1;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GL_GetDrawableSize(window, &dw, &dh);
    // The max keeps a window of zero size from causing a division by zero.
    const float sx = static_cast<float>(dw) / static_cast<float>(std::max(w, 1));
    const float sy = static_cast<float>(dh) / static_cast<float>(std::max(h, 1));
    return {x * sx, static_cast<float>(dh) - y * sy};
}

glm::vec2 drawableSize() {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    int dw = 1, dh = 1;
    if (window) SDL_GL_GetDrawableSize(window, &dw, &dh);
    return {static_cast<float>(dw), static_cast<float>(dh)};
}

} // namespace

// Holds the open SDL handles and what must be remembered between events. All pads write to the one
// sticks value, so with several connected the latest event on an axis wins.
struct InputDevices::Devices {
    std::map<SDL_JoystickID, SDL_GameController*> pads;
    std::map<SDL_FingerID, int> fingers; // SDL finger → touch id (1 and up; 0 is the mouse)
    int nextFinger = 1;
    SDL_Sensor* accelerometer = nullptr;
    GamepadSticks sticks;

    void openPad(int index) {
        if (!SDL_IsGameController(index)) return;
        if (SDL_GameController* pad = SDL_GameControllerOpen(index)) {
            // The added event carries a device index, which can shift as pads come and go, while
            // axis and removal events carry the instance id. The map is therefore keyed by
            // instance id.
            pads[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
            Log::info("Gamepad connected: ", SDL_GameControllerName(pad));
        }
    }
    void closePad(SDL_JoystickID id) {
        if (auto it = pads.find(id); it != pads.end()) {
            SDL_GameControllerClose(it->second);
            pads.erase(it);
            sticks = {};
        }
    }
    void axis(const SDL_ControllerAxisEvent& e) {
        const float v = GamepadMapping::stick(e.value);
        switch (e.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: sticks.leftX = v; break;
        // SDL's stick y grows downward, while GamepadSticks has y up.
        case SDL_CONTROLLER_AXIS_LEFTY: sticks.leftY = -v; break;
        case SDL_CONTROLLER_AXIS_RIGHTX: sticks.rightX = v; break;
        case SDL_CONTROLLER_AXIS_RIGHTY: sticks.rightY = -v; break;
        // Triggers pass through the same dead zone as the sticks; the max keeps them within 0..1.
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: sticks.leftTrigger = std::max(v, 0.0f); break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: sticks.rightTrigger = std::max(v, 0.0f); break;
        default: break;
        }
    }
    // Each contact gets a fresh touch id, because SDL may reuse a finger id after a lift. A motion
    // from an unknown finger starts a touch, and a lift from one is ignored.
    void finger(const SDL_TouchFingerEvent& e, bool down) {
        auto it = fingers.find(e.fingerId);
        if (it == fingers.end()) {
            if (!down) return;
            it = fingers.emplace(e.fingerId, nextFinger++).first;
        }
        const glm::vec2 size = drawableSize();
        // SDL gives finger positions as fractions of the window from the top left: (0.25, 0.2) on
        // a 1000x500 drawable becomes (250, 400). The entry is erased only afterwards, since its
        // id is still needed here.
        Input::setTouch(it->second, {e.x * size.x, (1.0f - e.y) * size.y}, down);
        if (!down) fingers.erase(it);
    }
};

InputDevices::InputDevices() : devices_(std::make_unique<Devices>()) {
    // Touches arrive as touches; SDL's copies of them as mouse events would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The reverse case: a click would also arrive as a finger and make a second touch beside
    // finger 0.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // A missing gamepad or sensor subsystem is not fatal; the other devices keep working.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::info("No gamepad support: ", SDL_GetError());
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) {
        // Stops at the first accelerometer that opens; one that fails to open leaves the pointer
        // null and the search goes on.
        for (int i = 0; i < SDL_NumSensors() && !devices_->accelerometer; ++i)
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) devices_->accelerometer = SDL_SensorOpen(i);
    }
}

// The handles are closed while their subsystems are still running, so the quit call has to come
// last.
InputDevices::~InputDevices() {
    for (auto& [id, pad] : devices_->pads) SDL_GameControllerClose(pad);
    if (devices_->accelerometer) SDL_SensorClose(devices_->accelerometer);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR);
}

// Key edges and axis movement fed here last until the next Input::beginFrame, so a poll belongs
// after that call in the frame.
void InputDevices::pollInput() {
    Devices& d = *devices_;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT: Engine::current().quit(); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat is dropped before the F11 check; otherwise holding the key would keep
            // switching fullscreen on and off.
            if (e.key.repeat) break;
            Input::setKey(keyName(e.key.keysym.sym), e.type == SDL_KEYDOWN);
            if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11) toggleFullscreen(e.key.windowID);
            break;
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            const glm::vec2 p = toInputPixels(e.motion.windowID, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            Input::setMousePosition(p);
            Input::addAxisMovement("Mouse X", static_cast<float>(e.motion.xrel) * kMouseAxisScale);
            // SDL's y grows downward, so the sign is flipped to make upward motion positive: 30
            // units up adds 3.0.
            Input::addAxisMovement("Mouse Y", static_cast<float>(-e.motion.yrel) * kMouseAxisScale);
            // Motion counts as a touch only while the left button is held; plain hovering just
            // moves the pointer.
            if (e.motion.state & SDL_BUTTON_LMASK) Input::setTouch(0, p, true);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            const glm::vec2 p = toInputPixels(e.button.windowID, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            Input::setMousePosition(p);
            if (e.button.button == SDL_BUTTON_LEFT) Input::setTouch(0, p, down);
            // Every button other than left and right, side buttons included, reads as "mouse 2".
            Input::setKey(e.button.button == SDL_BUTTON_LEFT ? "mouse 0" : e.button.button == SDL_BUTTON_RIGHT ? "mouse 1" : "mouse 2", down);
            break;
        }
        case SDL_MOUSEWHEEL:
            // preciseY keeps the fractions that smooth wheels and trackpads report.
            Input::addAxisMovement("Mouse ScrollWheel", e.wheel.preciseY * kScrollPerNotch);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION: d.finger(e.tfinger, true); break;
        case SDL_FINGERUP: d.finger(e.tfinger, false); break;
        case SDL_CONTROLLERDEVICEADDED: d.openPad(e.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: d.closePad(e.cdevice.which); break;
        case SDL_CONTROLLERAXISMOTION: d.axis(e.caxis); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        {
            // The cast works only while GamepadButton keeps the numbering of SDL's own enum. One
            // press can hold two keys: A holds both "space" and "gamepad a".
            const auto button = static_cast<GamepadButton>(e.cbutton.button);
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            if (auto key = GamepadMapping::keyFor(button)) Input::setKey(*key, down);
            if (auto name = GamepadMapping::buttonName(button)) Input::setKey(*name, down);
            break;
        }
        default: break;
        }
    }
    if (!d.pads.empty()) {
        Input::setAxisInput("Vertical", GamepadMapping::vertical(d.sticks));
        Input::setAxisInput("Horizontal", GamepadMapping::horizontal(d.sticks));
        const float dt = Time::unscaledDeltaTime();
        // A held stick sends no new events, so its turn is added on every poll. Scaling by dt
        // keeps the speed independent of frame rate: full tilt at 1/60 s adds 0.1, or 6 per
        // second.
        Input::addAxisMovement("Camera X", d.sticks.rightX * GamepadMapping::kCameraRate * dt);
        Input::addAxisMovement("Camera Y", d.sticks.rightY * GamepadMapping::kCameraRate * dt);
    }
    if (d.accelerometer) {
        float data[3] = {};
        // SDL reports m/s², so a reading of 4.903 becomes about 0.5 g. If the read fails, the
        // previous acceleration stays in place.
        if (SDL_SensorGetData(d.accelerometer, data, 3) == 0)
            Input::setAcceleration(glm::vec3(data[0], data[1], data[2]) / kStandardGravity);
    }
}

} // namespace vd
