/*
 * Keeps one process-wide input state that setters write and getters read, so feeding code and game
 * code meet without passing an object around. Key changes become held, pressed and released sets,
 * and touches carry a phase and a movement. beginFrame must run before a frame's new events are
 * fed, since it drops the previous frame's edges, movements and ended touches. Keys reach an axis
 * through a smoothed value, while device values are added as they are.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vd {
namespace {
std::string lower(std::string_view key) {
    std::string s(key);
    // tolower is undefined for negative values, so each char passes through unsigned char.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Most frames hold no key at all (always so headless): those answer without spelling the name.
bool holds(const std::unordered_set<std::string>& keys, std::string_view key) {
    return !keys.empty() && keys.count(lower(key)) > 0;
}
} // namespace

Input::State& Input::state() {
    static State s;
    return s;
}

bool Input::getKey(std::string_view key) { return holds(state().held, key); }
bool Input::getKeyDown(std::string_view key) { return holds(state().pressed, key); }
bool Input::getKeyUp(std::string_view key) { return holds(state().released, key); }

void Input::setKey(std::string_view key, bool down) {
    State& s = state();
    const std::string name = lower(key);
    // insert reports false for a key already held, so a repeated down event makes no second press.
    if (down && s.held.insert(name).second) {
        s.pressed.insert(name);
        s.lastUsed = InputDevice::Keys;
    }
    if (!down && s.held.erase(name) > 0) s.released.insert(name);
}

void Input::tapKey(std::string_view key) {
    // The release waits for beginFrame, which lifts the key even if it was already held before the
    // tap.
    setKey(key, true);
    state().tapped.insert(lower(key));
}

glm::vec3 Input::acceleration() { return state().acceleration; }

void Input::setAcceleration(glm::vec3 g) { state().acceleration = g; }

// Replaces the axis's earlier value, which then stays until set again; beginFrame leaves it alone.
void Input::setAxisInput(std::string_view axis, float value) { state().deviceInput[std::string(axis)] = value; }

float Input::keyTarget(std::string_view axis) {
    float target = 0.0f;
    if (axis == "Vertical") {
        // Arrow and letter count once together, and opposite keys cancel to 0.
        if (getKey("up") || getKey("w")) target += 1.0f;
        if (getKey("down") || getKey("s")) target -= 1.0f;
    } else if (axis == "Horizontal") {
        if (getKey("right") || getKey("d")) target += 1.0f;
        if (getKey("left") || getKey("a")) target -= 1.0f;
    }
    return target;
}

float Input::getAxisRaw(std::string_view axis) {
    const State& s = state();
    float value = keyTarget(axis);
    if (auto it = s.deviceInput.find(std::string(axis)); it != s.deviceInput.end()) value += it->second;
    return std::clamp(value, -1.0f, 1.0f);
}

float Input::getAxis(std::string_view axis) {
    const State& s = state();
    float value = 0.0f;
    if (auto it = s.smoothed.find(std::string(axis)); it != s.smoothed.end()) value = it->second;
    if (auto it = s.deviceInput.find(std::string(axis)); it != s.deviceInput.end()) value += it->second;
    value = std::clamp(value, -1.0f, 1.0f);
    // Added after the clamp, so a mouse movement of 12 reads back as 12.
    if (auto it = s.frameMovement.find(std::string(axis)); it != s.frameMovement.end()) value += it->second;
    return value;
}

void Input::addAxisMovement(std::string_view axis, float amount) { state().frameMovement[std::string(axis)] += amount; }

int Input::touchCount() { return static_cast<int>(state().touches.size()); }

Touch Input::getTouch(int index) {
    const auto& touches = state().touches;
    return index >= 0 && index < static_cast<int>(touches.size()) ? touches[static_cast<std::size_t>(index)] : Touch{};
}

const std::vector<Touch>& Input::touches() { return state().touches; }

glm::vec2 Input::mousePosition() { return state().mouse; }

InputDevice Input::lastUsed() { return state().lastUsed; }

void Input::setMousePosition(glm::vec2 position) {
    State& s = state();
    if (position != s.mouse) s.lastUsed = InputDevice::Pointer;
    s.mouse = position;
}

void Input::setTouch(int fingerId, glm::vec2 position, bool down) {
    if (down) state().lastUsed = InputDevice::Pointer;
    auto& touches = state().touches;
    auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
    // A finger that lifts and lands again within one frame starts a fresh touch at the end of the
    // list.
    if (it == touches.end() || it->phase == TouchPhase::Ended) {
        if (!down) return; // a lift without a touch
        if (it != touches.end()) touches.erase(it);
        touches.push_back({fingerId, position, {0.0f, 0.0f}, TouchPhase::Began});
        return;
    }
    // Several moves in one frame add up: 3 px and then 4 px give 7.
    it->deltaPosition += position - it->position;
    it->position = position;
    if (!down)
        it->phase = TouchPhase::Ended;
    else if (it->phase != TouchPhase::Began && it->deltaPosition != glm::vec2(0.0f))
        it->phase = TouchPhase::Moved;
}

void Input::beginFrame(float dt) {
    State& s = state();
    s.pressed.clear();
    s.released.clear();
    // Runs after the edges are cleared, so that the release setKey records here stays visible this
    // frame.
    for (const std::string& key : s.tapped) setKey(key, false);
    s.tapped.clear();
    s.frameMovement.clear();
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0.0f, 0.0f};
    }
    for (const auto& [axis, rate] : {std::pair{"Vertical", kAxisSensitivity}, std::pair{"Horizontal", kSteerAxisRate}}) {
        float& value = s.smoothed[axis];
        const float target = keyTarget(axis);
        if (target == 0.0f) {
            // At rate 3 and dt 0.02 the step is 0.06: 0.5 falls to 0.44, while 0.05 lands on 0
            // instead of overshooting.
            const float fall = rate * dt;
            value = std::abs(value) <= fall ? 0.0f : value - std::copysign(fall, value);
        } else {
            if (value * target < 0.0f) value = 0.0f; // reversing snaps through zero
            // With "Horizontal" at -0.4, holding right for 0.02 s first snaps to 0, then gives 8 *
            // 0.02 = 0.16.
            value = std::clamp(value + target * rate * dt, -1.0f, 1.0f);
        }
    }
}

void Input::reset() { state() = State{}; }

} // namespace vd
