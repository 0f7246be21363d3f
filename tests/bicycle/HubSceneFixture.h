#pragma once
// A running engine with keyboard input and the player's hub on "gameScenario".
#include "bicycle/controlHub.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "support/EngineFixture.h"

#include <string>
#include <utility>
#include <vector>

namespace vd::test {

// Applies key and touch changes after the frame's input has opened, as a device or a script
// does, so that a key going down shows as pressed this frame.
class KeyFeed : public EngineSystem {
public:
    struct TouchChange {
        glm::vec2 position;
        bool down;
    };
    void pollInput() override {
        for (const auto& [key, down] : pending) Input::setKey(key, down);
        for (const TouchChange& t : touches) Input::setTouch(0, t.position, t.down);
        pending.clear();
        touches.clear();
    }
    std::vector<std::pair<std::string, bool>> pending;
    std::vector<TouchChange> touches;
};

class HubSceneTest : public EngineTest {
protected:
    HubSceneTest() : hub(object("gameScenario").addComponent<controlHub>()) {
        engine.addSystem<InputSystem>();
        keys = &engine.addSystem<KeyFeed>();
    }
    ~HubSceneTest() override { Input::reset(); }

    // Holds the keys down from the next frame on, for `count` frames.
    void hold(std::initializer_list<const char*> names, int count) {
        for (const char* key : names) keys->pending.emplace_back(key, true);
        frames(count);
    }
    // The first finger touches (or moves to) `position`, or lifts, at the next frame.
    void touch(glm::vec2 position, bool down = true) { keys->touches.push_back({position, down}); }
    // Lets the keys go at the next frame.
    void release(std::initializer_list<const char*> names) {
        for (const char* key : names) keys->pending.emplace_back(key, false);
    }

    controlHub& hub;
    KeyFeed* keys = nullptr;
};

} // namespace vd::test
