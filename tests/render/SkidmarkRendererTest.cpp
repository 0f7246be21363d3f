/*
 * Lays one straight strip of skidmarks on the ground, renders a frame from above and reads pixels
 * back, so the strip data, the mesh made from it and its drawing are checked together.
 */
#include "RenderFixture.h"

#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SkidmarkRenderer.h"

namespace vd::test {
namespace {

class SkidmarkRendererTest : public RenderTest {};

TEST_F(SkidmarkRendererTest, TheStripsShowAsDarkMarksOnTheGround) {
    GameObject& marks = object("Skidmarks");
    auto& strips = marks.addComponent<SkidmarkStrips>();
    auto& drawn = marks.addComponent<SkidmarkRenderer>();
    int last = -1;
    // Each call passes on the index the previous one returned, which chains the twelve sections
    // into one strip from z = 0 to 11 * 0.3 = 3.3.
    for (int i = 0; i < 12; ++i) last = strips.addSkidMark({0, 0, i * 0.3f}, {0, 1, 0}, 1.0f, last);
    Camera& camera = object("Camera").addComponent<Camera>();
    camera.backgroundColor = rgb(0xFFFFFF);
    camera.transform().setPosition({0, 3, 1.5f});
    camera.transform().lookAt({0, 0, 1.6f});
    RenderSettings::fog = false;
    RenderSettings::skybox.reset();
    frames(1);
    EXPECT_GT(drawn.mesh().triangleCount(), 10u);
    EXPECT_LT(pixel(160, 90).r, 200) << "a translucent dark mark in the middle of the view";
    EXPECT_GT(pixel(5, 90).r, 240) << "the white background beside it";
}

} // namespace
} // namespace vd::test
