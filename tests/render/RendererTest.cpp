#include "RenderFixture.h"
#include "render/PngSize.h"

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Screenshot.h"
#include "platform/render/Texture.h"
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
    // A white floor under the box, the camera looking down at both.
    void viewFromAboveOverAFloor() {
        MeshBuilder floor;
        floor.plane({0, 0, 0}, {30, 30});
        object("Floor").addComponent<MeshRenderer>(floor.build("floor"), makeMaterial("white", rgb(0xFFFFFF)));
        camera->transform().setPosition({0, 6, -8});
        camera->transform().lookAt({0, 0, 0});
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
    viewFromAboveOverAFloor(); // at the top level the box's shadow darkens the floor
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

// Below full size the 3D image is scaled into the window: it must fill it the right way up, and at
// half size each pixel becomes one square block (no filtering, no half-pixel shift).
TEST_F(SceneRenderTest, ScaledImagesFillTheWindow) {
    for (const int level : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "quality " << level);
        QualitySettings::setQualityLevel(level);
        ASSERT_LT(QualitySettings::current().resolutionScale, 1.0f);
        frames(1);
        EXPECT_GT(pixel(160, 90).r, 80) << "the box in the middle";
        EXPECT_GT(pixel(160, 4).b, 200) << "the sky above it";
        EXPECT_GT(pixel(318, 178).b, 200) << "the far corner is drawn too";
    }
    QualitySettings::setQualityLevel(0);
    frames(1);
    int splitBlocks = 0;
    for (int y = 0; y < 180; y += 2)
        for (int x = 0; x < 320; x += 2) {
            const glm::ivec3 c = pixel(x, y);
            if (c != pixel(x + 1, y) || c != pixel(x, y + 1) || c != pixel(x + 1, y + 1)) ++splitBlocks;
        }
    EXPECT_EQ(splitBlocks, 0) << "every 2x2 block is one pixel of the half-size image";
    QualitySettings::setQualityLevel(5);
}

// The box's shadow darkens the floor behind it; the open floor and the box's sunlit faces must not
// shadow themselves (acne), with either shadow map.
TEST_F(SceneRenderTest, ShadowsDarkenOnlyWhatTheBoxHidesFromTheSun) {
    viewFromAboveOverAFloor();
    Light& sun = *Light::sun();
    for (const int level : {3, 5}) { // the two shadow maps' sizes
        SCOPED_TRACE(level);
        QualitySettings::setQualityLevel(level);
        sun.shadows = false;
        frames(1);
        const auto unshadowed = renderer->readLastFrame();
        sun.shadows = true;
        frames(1);
        const auto shadowed = renderer->readLastFrame();
        ASSERT_EQ(unshadowed.size(), shadowed.size());
        int darker = 0, brighter = 0; // pixels
        for (std::size_t i = 0; i < shadowed.size(); i += 3) {
            int change = 0;
            for (std::size_t c = 0; c < 3; ++c) change += int(shadowed[i + c]) - int(unshadowed[i + c]);
            darker += change < -24;
            brighter += change > 24;
        }
        const int area = static_cast<int>(shadowed.size() / 3);
        EXPECT_GT(darker, 100) << "the box casts a shadow";
        EXPECT_LT(darker, area / 20) << "only the shadow is darker";
        // (Smoothing may blend a shadow's edge either way.)
        if (!QualitySettings::current().antiAliasing) {
            EXPECT_EQ(brighter, 0) << "shadows only darken";
        }
    }
    QualitySettings::setQualityLevel(5);
}

// Every kind of surface has a program of its own: each must compile and draw its own colour, and
// an untextured surface must not pick up the texture drawn before it.
TEST_F(SceneRenderTest, EveryKindOfSurfaceDrawsItsOwnColour) {
    auto green = std::make_shared<Texture>("green", 2, 2);
    green->fill([](float, float) { return rgb(0x00FF00); });
    MeshBuilder builder;
    builder.box({0, 0, 0}, {1, 1, 1});
    const MeshPtr cube = builder.build("cube");
    auto textured = makeMaterial("textured", rgb(0xFFFFFF));
    textured->mainTexture = green;
    auto& left = object("Textured").addComponent<MeshRenderer>(cube, textured);
    left.transform().setPosition({-1.5f, 1, -2}); // nearer: drawn first
    box->transform().setPosition({1.5f, 1, 0});
    struct Case {
        ShaderKind shader;
        bool fog;
        FogMode fogMode;
        int quality; // 0: no shadows, 3: shadows
        float specular;
    };
    const Case cases[] = {
        {ShaderKind::Lit, false, FogMode::Linear, 0, 0.0f},
        {ShaderKind::Lit, true, FogMode::Linear, 3, 0.0f},
        {ShaderKind::Lit, true, FogMode::Exponential, 3, 0.6f},
        {ShaderKind::Lit, true, FogMode::ExponentialSquared, 0, 0.6f},
        {ShaderKind::Unlit, true, FogMode::Exponential, 3, 0.0f},
        {ShaderKind::Unlit, false, FogMode::Linear, 0, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int(c.shader) << " fog " << c.fog << "/" << int(c.fogMode)
                                        << " quality " << c.quality << " specular " << c.specular);
        textured->shader = box->material->shader = c.shader;
        textured->specular = box->material->specular = c.specular;
        RenderSettings::fog = c.fog;
        RenderSettings::fogMode = c.fogMode;
        QualitySettings::setQualityLevel(c.quality);
        frames(1);
        const glm::ivec3 onTextured = pixel(75, 90), onPlain = pixel(215, 90);
        EXPECT_GT(onTextured.g, onTextured.r + 40) << "the textured cube is green";
        EXPECT_GT(onPlain.r, onPlain.g + 40) << "the untextured box stays red";
        EXPECT_LT(onPlain.b, 90);
    }
    QualitySettings::setQualityLevel(5);
}

// Smoothing copies the picture and blends only where brightness changes sharply.
TEST_F(SceneRenderTest, EdgeSmoothingChangesEdgesOnly) {
    box->transform().setEulerAngles({0, 0, 30}); // slanted edges, where smoothing shows
    QualitySettings::setQualityLevel(3); // sharp; 4 differs from it in smoothing alone
    frames(1);
    const auto sharp = renderer->readLastFrame();
    QualitySettings::setQualityLevel(4);
    frames(1);
    const auto smooth = renderer->readLastFrame();
    QualitySettings::setQualityLevel(5);
    ASSERT_EQ(sharp.size(), smooth.size());
    int changed = 0;
    for (std::size_t i = 0; i < sharp.size(); i += 3)
        if (sharp[i] != smooth[i] || sharp[i + 1] != smooth[i + 1] || sharp[i + 2] != smooth[i + 2]) ++changed;
    const int area = static_cast<int>(sharp.size() / 3);
    EXPECT_GT(changed, 50) << "the box's outline is smoothed";
    EXPECT_LT(changed, area / 10) << "flat areas are copied as they are";
}

// What an overlay says it will cover is not drawn in the 3D image: nothing paints over it here, so
// the background shows there, and the box beside it. (With shadows the pass before leaves faces
// culled.)
TEST_F(SceneRenderTest, PixelsAnOverlayWillCoverAreNotDrawn) {
    renderer->addOverlay({[](glm::ivec2, int, std::vector<ScreenRect>& covered) { covered.push_back({{150, 80}, {170, 100}}); },
                          [](glm::ivec2) {}});
    for (const int level : {2, 3}) {
        SCOPED_TRACE(testing::Message() << "quality " << level);
        QualitySettings::setQualityLevel(level);
        frames(1);
        EXPECT_LT(pixel(160, 90).r, 60) << "inside, the background";
        EXPECT_GT(pixel(147, 90).r, 80) << "beside it, the box";
        EXPECT_EQ(renderer->lastFrame().pixelsLeftOut, 400u);
    }
    QualitySettings::setQualityLevel(5);
}

// Overlays are laid out before the 3D view: the figures they show (the developer overlay's) are
// the whole frame before's, not the frame just begun.
TEST_F(SceneRenderTest, OverlaysLaidOutSeeTheWholeFrameBefore) {
    int drawCallsSeen = -1;
    renderer->addOverlay({[&](glm::ivec2, int, std::vector<ScreenRect>&) { drawCallsSeen = renderer->lastFrame().drawCalls; },
                          [](glm::ivec2) {}});
    frames(2);
    EXPECT_GT(drawCallsSeen, 1);
}

class WindowDepthTest : public SceneRenderTest, public ::testing::WithParamInterface<int> {
protected:
    WindowDepthTest() { windowOptions.depthBits = GetParam(); }
};

// A window with depth is drawn into straight and holds the edge marks; without one the 3D image
// and the smoothing have images of their own. Near things hide far ones either way.
TEST_P(WindowDepthTest, NearThingsHideFarOnesAtEveryLevel) {
    if ((window->depthBits() > 0) != (GetParam() > 0)) GTEST_SKIP() << "the driver chose the window's depth itself";
    MeshBuilder builder;
    builder.box({0, 0, 0}, {6, 6, 1});
    auto& wall = object("Wall").addComponent<MeshRenderer>(builder.build("wall"), makeMaterial("white", rgb(0xFFFFFF)));
    wall.transform().setPosition({0, 1, 3}); // behind the box
    for (int level = 0; level < QualitySettings::kLevelCount; ++level) {
        SCOPED_TRACE(level);
        QualitySettings::setQualityLevel(level);
        frames(1);
        const glm::ivec3 centre = pixel(160, 90);
        EXPECT_GT(centre.r, centre.g + 40) << "the red box is in front of the white wall";
    }
    QualitySettings::setQualityLevel(5);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithout, WindowDepthTest, ::testing::Values(0, 24));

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
