#include "platform/input/Input.h"

#include <algorithm>
#include <cmath>

namespace vd {
namespace {
std::string lower(std::string_view key) {
    std::string s(key);
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
} // namespace

Input::State& Input::state() {
    static State s;
    return s;
}

bool Input::getKey(std::string_view key) { return state().held.count(lower(key)) > 0; }
bool Input::getKeyDown(std::string_view key) { return state().pressed.count(lower(key)) > 0; }
bool Input::getKeyUp(std::string_view key) { return state().released.count(lower(key)) > 0; }

void Input::setKey(std::string_view key, bool down) {
    State& s = state();
    const std::string name = lower(key);
    if (down && s.held.insert(name).second) s.pressed.insert(name);
    if (!down && s.held.erase(name) > 0) s.released.insert(name);
}

void Input::tapKey(std::string_view key) {
    setKey(key, true);
    state().tapped.insert(lower(key));
}

glm::vec3 Input::acceleration() { return state().acceleration; }

void Input::setAcceleration(glm::vec3 g) { state().acceleration = g; }

void Input::setAxisInput(std::string_view axis, float value) { state().deviceInput[std::string(axis)] = value; }

float Input::keyTarget(std::string_view axis) {
    float target = 0.0f;
    if (axis == "Vertical") {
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
    return std::clamp(value, -1.0f, 1.0f);
}

void Input::beginFrame(float dt) {
    State& s = state();
    s.pressed.clear();
    s.released.clear();
    for (const std::string& key : s.tapped) setKey(key, false);
    s.tapped.clear();
    for (const char* axis : {"Vertical", "Horizontal"}) {
        float& value = s.smoothed[axis];
        const float target = keyTarget(axis);
        if (target == 0.0f) {
            const float fall = kAxisGravity * dt;
            value = std::abs(value) <= fall ? 0.0f : value - std::copysign(fall, value);
        } else {
            if (value * target < 0.0f) value = 0.0f; // reversing snaps through zero
            value = std::clamp(value + target * kAxisSensitivity * dt, -1.0f, 1.0f);
        }
    }
}

void Input::reset() { state() = State{}; }

} // namespace vd
