#pragma once
// An engine with a real window (offscreen under the tests' SDL_VIDEODRIVER) and the renderer.
// A machine without GL fails here with the driver's reason, never hangs.
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>
#include <memory>

namespace vd::test {

class RenderTest : public EngineTest {
protected:
    void SetUp() override {
        std::string error;
        windowOptions.width = 320;
        windowOptions.height = 180;
        windowOptions.vsync = false;
        window = Window::open(windowOptions, error);
        ASSERT_TRUE(window) << "no GL window: " << error;
        renderer = &engine.addSystem<Renderer>(*window);
        renderer->setKeepFrames(true);
        engine.setRendering(true);
    }
    // Pixel (x, y) of the last frame, RGB.
    glm::ivec3 pixel(int x, int y) const {
        const auto& pixels = renderer->readLastFrame();
        const auto i = static_cast<std::size_t>((y * renderer->outputSize().x + x) * 3);
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }

    WindowOptions windowOptions; // a test may change the rest before SetUp
    std::unique_ptr<Window> window;
    Renderer* renderer = nullptr;
};

} // namespace vd::test
