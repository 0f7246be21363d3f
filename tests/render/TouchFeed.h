#pragma once
// Feeds touches and keys at the point of the frame where the real devices do: after the input's
// frame start (which clears last frame's edges), before the UI and the game read them. Add it to
// the engine after the InputSystem.
#include "platform/core/Engine.h"
#include "platform/input/Input.h"

#include <string>
#include <vector>

namespace vd::test {

struct TouchFeed : EngineSystem {
    struct Event {
        int finger;
        glm::vec2 at;
        bool down;
    };
    std::vector<Event> queued;
    std::vector<std::pair<std::string, bool>> keys;
    void touch(int finger, glm::vec2 at, bool down) { queued.push_back({finger, at, down}); }
    void key(const std::string& name, bool down) { keys.emplace_back(name, down); }
    void pollInput() override {
        for (const Event& e : queued) Input::setTouch(e.finger, e.at, e.down);
        for (const auto& [name, down] : keys) Input::setKey(name, down);
        queued.clear();
        keys.clear();
    }
};

} // namespace vd::test
