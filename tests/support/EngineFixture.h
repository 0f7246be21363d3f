#pragma once
// A running engine with an empty scene, stepped at a fixed frame time.
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <gtest/gtest.h>

namespace vd::test {

class EngineTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f; // s

    EngineTest() {
        engine.scenes().registerScene("Empty", [](Scene&) {});
        engine.scenes().registerScene("Other", [](Scene&) {});
        engine.scenes().loadSceneNow("Empty");
    }
    void frames(int count, float seconds = kFrame) {
        for (int i = 0; i < count; ++i) engine.runFrame(seconds);
    }
    GameObject& object(const std::string& name, Transform* parent = nullptr) { return createGameObject(name, parent); }

    Engine engine;
};

} // namespace vd::test
