#include "RenderFixture.h"
#include "render/PngSize.h"

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Screenshot.h"
#include "support/TempDir.h"

#include <fstream>

namespace vd::test {
namespace {

class SceneRenderTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        if (HasFatalFailure()) return;
        RenderSettings::reset();
        RenderSettings::fog = false;
        RenderSettings::skybox = RenderSettings::makeSky(rgb(0x0000FF), rgb(0x0000FF), rgb(0x0000FF));
        camera = &object("Camera").addComponent<Camera>();
        camera->transform().setPosition({0, 1, -5});
        auto& sun = object("Sun").addComponent<Light>();
        sun.transform().setEulerAngles({50, 30, 0});
        MeshBuilder builder;
        builder.box({0, 0, 0}, {2, 2, 2});
        box = &object("Box").addComponent<MeshRenderer>(builder.build("box"), makeMaterial("red", rgb(0xFF0000)));
        box->transform().setPosition({0, 1, 0});
    }
    Camera* camera = nullptr;
    MeshRenderer* box = nullptr;
};

TEST_F(SceneRenderTest, DrawsLitMeshesInFrontOfTheSky) {
    frames(1);
    const glm::ivec3 centre = pixel(160, 90);
    EXPECT_GT(centre.r, 80) << "the lit box's front face is red";
    EXPECT_LT(centre.b, 60);
    const glm::ivec3 corner = pixel(2, 2);
    EXPECT_GT(corner.b, 200) << "the sky fills the rest";
    EXPECT_GT(renderer->lastFrame().drawCalls, 1);
}

TEST_F(SceneRenderTest, LayerCullDistanceHidesFarObjectsOnThatLayerOnly) {
    box->gameObject().setLayer(14);
    std::array<float, Camera::kLayerCount> distances{};
    distances[14] = 3.0f; // the box is 5 m away
    camera->setLayerCullDistances(distances);
    frames(1);
    EXPECT_GT(pixel(160, 90).b, 200) << "layer 14 beyond 3 m is not drawn";
    box->gameObject().setLayer(15);
    frames(1);
    EXPECT_GT(pixel(160, 90).r, 80) << "other layers keep the far plane";
}

TEST_F(SceneRenderTest, QualityLevelsDifferInShadowsAndResolution) {
    // A floor under the box: at the top level the box's shadow darkens it.
    MeshBuilder floor;
    floor.plane({0, 0, 0}, {30, 30});
    object("Floor").addComponent<MeshRenderer>(floor.build("floor"), makeMaterial("white", rgb(0xFFFFFF)));
    camera->transform().setPosition({0, 6, -8});
    camera->transform().lookAt({0, 0, 0});
    QualitySettings::setQualityLevel(5);
    frames(1);
    const auto high = renderer->readLastFrame();
    QualitySettings::setQualityLevel(0);
    frames(1);
    const auto low = renderer->readLastFrame();
    QualitySettings::setQualityLevel(5);
    ASSERT_EQ(high.size(), low.size());
    int different = 0;
    for (std::size_t i = 0; i < high.size(); i += 3)
        if (std::abs(int(high[i]) - int(low[i])) + std::abs(int(high[i + 1]) - int(low[i + 1])) > 24) ++different;
    EXPECT_GT(different, 200) << "the shadow and the sharper image change many pixels";
}

TEST_F(SceneRenderTest, ScreenshotIsAPngOfTheRequestedSizeAndNotBlank) {
    TempDir dir;
    const auto normal = Screenshot::capture(dir.file("shot.png"));
    const auto large = Screenshot::capture(dir.file("sub/large.png"), 4);
    frames(2);
    ASSERT_TRUE(normal->done && normal->ok) << normal->error;
    ASSERT_TRUE(large->done && large->ok) << large->error;
    EXPECT_EQ(pngSize(readFile(dir.file("shot.png"))), glm::ivec2(320, 180));
    EXPECT_EQ(pngSize(readFile(dir.file("sub/large.png"))), glm::ivec2(1280, 720));
    // The frame the large shot was read from holds both the box and the sky.
    frames(1);
    const auto pixels = renderer->readLastFrame();
    int red = 0, blue = 0;
    for (std::size_t i = 0; i < pixels.size(); i += 3) {
        if (pixels[i] > 80 && pixels[i + 2] < 60) ++red;
        if (pixels[i + 2] > 200) ++blue;
    }
    const int area = static_cast<int>(pixels.size() / 3);
    EXPECT_GT(red, area / 20) << "the box shows";
    EXPECT_GT(blue, area / 5) << "the sky shows";
}

TEST_F(SceneRenderTest, ScreenshotToAnUnwritablePathReportsFailure) {
    const auto shot = Screenshot::capture("/proc/no/such/place.png");
    frames(1);
    EXPECT_TRUE(shot->done);
    EXPECT_FALSE(shot->ok);
    EXPECT_FALSE(shot->error.empty());
}

} // namespace
} // namespace vd::test
