#include "RenderFixture.h"

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/DevOverlay.h"
#include "platform/ui/SpriteArt.h"
#include "render/TouchFeed.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiRenderer.h"

#include <SDL.h>

namespace vd::test {
namespace {

class UiRenderTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        if (HasFatalFailure()) return;
        uiRenderer = std::make_unique<UiRenderer>(*renderer);
        root = &ui::canvas("Canvas").transform();
    }
    // Pixels of the last frame inside a box given in canvas units at the 320×180 test window.
    int countInBox(const UiRect& box, const std::function<bool(glm::ivec3)>& test) {
        const auto pixels = renderer->readLastFrame();
        const glm::ivec2 size = renderer->outputSize();
        int count = 0;
        for (int y = static_cast<int>(box.min.y); y < static_cast<int>(box.max.y); ++y)
            for (int x = static_cast<int>(box.min.x); x < static_cast<int>(box.max.x); ++x) {
                const auto i = static_cast<std::size_t>(((size.y - 1 - y) * size.x + x) * 3);
                if (test({pixels[i], pixels[i + 1], pixels[i + 2]})) ++count;
            }
        return count;
    }
    std::unique_ptr<UiRenderer> uiRenderer;
    Transform* root = nullptr;
};

// Draws are grouped by texture, but a plain box over a picture over another plain box stays on top.
TEST_F(UiRenderTest, GroupedDrawsKeepTheirStacking) {
    const UiPlace middle{{0.5f, 0.5f}, {400, 400}, {}};
    ui::image(*root, "Under", middle, rgb(0xFF0000));
    Image& disc = ui::image(*root, "Disc", middle, rgb(0x00FF00), SpriteArt::circle());
    Image& over = ui::image(*root, "Over", {{0.5f, 0.5f}, {120, 120}, {}}, rgb(0x0000FF));
    ui::image(*root, "Beside", {{0, 0}, {100, 100}, {60, 60}}, rgb(0xFF0000)); // a box of the first's kind, apart
    frames(2);

    const UiRect top = over.rectTransform().screenRect();
    const auto blue = [](glm::ivec3 p) { return p.b > 200 && p.r < 40 && p.g < 40; };
    const auto green = [](glm::ivec3 p) { return p.g > 200 && p.r < 40 && p.b < 40; };
    const glm::vec2 c = top.center();
    EXPECT_EQ(countInBox({c - glm::vec2(4), c + glm::vec2(4)}, blue), 64) << "the last box is on top";
    const UiRect round = disc.rectTransform().screenRect();
    const glm::vec2 ring{top.max.x + 4, c.y}; // inside the disc, right of the top box
    ASSERT_LT(ring.x + 4, round.max.x);
    EXPECT_EQ(countInBox({ring - glm::vec2(2), ring + glm::vec2(2)}, green), 16) << "the disc over the first box";
}

// A shade leaves out what its opaque card hides, but still fills round the card's rounded corners.
TEST_F(UiRenderTest, AShadeUnderACardStillFillsRoundItsCorners) {
    Image& shade = ui::image(*root, "Shade", UiPlace::fill(), rgb(0x0000FF));
    Image& card = ui::image(shade.transform(), "Card", {{0.5f, 0.5f}, {600, 400}, {}}, rgb(0xFFFFFF));
    card.cornerRadius = 80.0f;
    frames(2);

    const UiRect box = card.rectTransform().screenRect();
    const auto blue = [](glm::ivec3 p) { return p.b > 200 && p.r < 40 && p.g < 40; };
    const auto white = [](glm::ivec3 p) { return p.r > 240 && p.g > 240 && p.b > 240; };
    EXPECT_EQ(countInBox({box.min, box.min + glm::vec2(3)}, blue), 9) << "outside the rounded corner";
    EXPECT_EQ(countInBox({box.max - glm::vec2(3), box.max}, blue), 9);
    EXPECT_EQ(countInBox({{box.min.x - 4, box.center().y}, {box.min.x - 1, box.center().y + 3}}, blue), 9) << "beside the card";
    const glm::vec2 c = box.center();
    EXPECT_EQ(countInBox({c - glm::vec2(4), c + glm::vec2(4)}, white), 64);
    EXPECT_EQ(countInBox({{box.min.x + 2, c.y}, {box.min.x + 5, c.y + 3}}, white), 9) << "just inside the card's edge";
}

// Boxes leave out what opaque boxes painted after them hide, and the picture stays the same: with
// the tiles a shade short of opaque nothing is left out, and the two frames differ only by that
// shade. A gap, a hole past a tile's opaque middle or a tile's soft edge drawn unblended would
// show the dark background through or a hard rim.
TEST_F(UiRenderTest, BoxesLeaveOutWhatLaterOpaqueBoxesHideWithTheSamePicture) {
    Image& board = ui::image(*root, "Board", {{0.5f, 0.5f}, {1000, 600}, {}}, rgb(0xFFFFFF, 0.92f));
    board.cornerRadius = 80.0f;
    std::vector<Image*> tiles;
    for (int i = 0; i < 6; ++i) {
        const glm::vec2 at(-360.0f + 150.0f * static_cast<float>(i % 4), 120.0f - 240.0f * static_cast<float>(i / 4));
        Image& tile = ui::image(board.transform(), "Tile" + std::to_string(i), {{0.5f, 0.5f}, {120, 120}, at}, rgb(0x2E86DE));
        tile.cornerRadius = i == 5 ? 0.0f : 36.0f; // one plain
        tiles.push_back(&tile);
    }
    Image& overEdge = ui::image(board.transform(), "OverTheCorner", {{1, 1}, {200, 160}, {0, 0}}, rgb(0xE5534B));
    overEdge.cornerRadius = 40.0f;
    tiles.push_back(&overEdge);
    frames(2);
    const std::vector<std::uint8_t> carved = renderer->readLastFrame();

    for (Image* tile : tiles) tile->color.a = 254.0f / 255.0f;
    frames(2);
    const std::vector<std::uint8_t>& whole = renderer->readLastFrame();
    ASSERT_EQ(carved.size(), whole.size());
    int worst = 0;
    for (std::size_t i = 0; i < carved.size(); ++i) worst = std::max(worst, std::abs(carved[i] - whole[i]));
    EXPECT_LE(worst, 2);
}

// The 3D image leaves out what opaque cards hide, at every quality level, with the same picture:
// with the cards a shade short of opaque nothing is left out, and the frames differ only by that
// shade. A scaled image short of a pixel that its neighbours look up, a card said to cover more
// than it paints, or a copy into the window that misses a piece round a card, would show the sky
// or an old frame through: the red box behind the cards reaches beyond them.
TEST_F(UiRenderTest, The3DImageLeavesOutWhatOpaqueCardsHideWithTheSamePicture) {
    RenderSettings::reset();
    RenderSettings::fog = false;
    RenderSettings::skybox = RenderSettings::makeSky(rgb(0x0000FF), rgb(0x0000FF), rgb(0x0000FF));
    object("Camera").addComponent<Camera>().transform().setPosition({0, 1, -3});
    MeshBuilder builder;
    builder.box({0, 0, 0}, {2, 2, 2});
    object("Box").addComponent<MeshRenderer>(builder.build("box"), makeMaterial("red", rgb(0xFF0000))).transform().setPosition({0, 1, 0});
    // A quarter pixel a unit. Small cards over the box: a plain one on whole pixels, at every third
    // one (the scaled image's rows at two thirds fall on its edges), and a rounded one whose edges
    // fall inside pixels. Then one large enough for the copy into the window to go round it, its
    // edge across the box.
    Image& plain = ui::image(*root, "Plain", {{0.5f, 0.5f}, {168, 192}, {-100, 0}}, rgb(0x20A040));
    Image& rounded = ui::image(*root, "Rounded", {{0.5f, 0.5f}, {171.2f, 157.6f}, {94.8f, -0.4f}}, rgb(0x20A040));
    rounded.cornerRadius = 24.0f;
    Image& large = ui::image(*root, "Large", {{0.5f, 0.5f}, {600, 520}, {-260, 0}}, rgb(0x20A040));
    const std::vector<std::vector<Image*>> layouts{{&plain, &rounded}, {&large}};
    for (const std::vector<Image*>& cards : layouts) {
        for (Image* card : {&plain, &rounded, &large})
            card->gameObject().setActive(std::find(cards.begin(), cards.end(), card) != cards.end());
        const auto setAlpha = [&](float alpha) {
            for (Image* card : cards) card->color.a = alpha;
        };
        for (int level = 0; level < QualitySettings::kLevelCount; ++level) {
            SCOPED_TRACE(testing::Message() << cards.front()->gameObject().name() << " at quality " << level);
            QualitySettings::setQualityLevel(level);
            setAlpha(1.0f);
            frames(2);
            const std::vector<std::uint8_t> leftOut = renderer->readLastFrame();
            const bool smoothed = QualitySettings::current().antiAliasing;
            EXPECT_EQ(renderer->lastFrame().pixelsLeftOut > 0, !smoothed) << "the smoothing looks round every pixel";

            setAlpha(254.0f / 255.0f);
            frames(2);
            EXPECT_EQ(renderer->lastFrame().pixelsLeftOut, 0u);
            const std::vector<std::uint8_t>& whole = renderer->readLastFrame();
            ASSERT_EQ(leftOut.size(), whole.size());
            int worst = 0;
            for (std::size_t i = 0; i < leftOut.size(); ++i) worst = std::max(worst, std::abs(leftOut[i] - whole[i]));
            EXPECT_LE(worst, 2);
        }
    }
    QualitySettings::setQualityLevel(5);
}

TEST_F(UiRenderTest, CanvasesDrawBoxesTextAndFilledImages) {
    Image& panel = ui::image(*root, "Panel", {{0.5f, 0.5f}, {600, 300}}, rgb(0x000080));
    ui::text(panel.transform(), "Title", UiPlace::fill(), "VARDUNE", 120.0f, rgb(0xFFFFFF));
    Image& ring = ui::image(*root, "Timer", {{0, 1}, {200, 200}, {150, -150}}, rgb(0xFF0000), SpriteArt::circle());
    ring.type = Image::Type::Filled;
    ring.fillMethod = Image::FillMethod::Radial360;
    ring.fillOrigin = 2; // from the top
    ring.setFillAmount(0.25f);
    frames(2);

    const UiRect panelBox = panel.rectTransform().screenRect();
    const int white = countInBox(panelBox, [](glm::ivec3 p) { return p.r > 200 && p.g > 200 && p.b > 200; });
    const int blue = countInBox(panelBox, [](glm::ivec3 p) { return p.b > 100 && p.r < 40; });
    EXPECT_GT(white, 150) << "the title's letters";
    EXPECT_GT(blue, white) << "on the panel";
    // A quarter pie from the top, clockwise: the upper-right quarter is red, the upper-left is not.
    const UiRect box = ring.rectTransform().screenRect();
    const glm::vec2 c = box.center();
    const auto red = [](glm::ivec3 p) { return p.r > 150 && p.g < 60; };
    EXPECT_GT(countInBox({c + glm::vec2(3, 3), box.max - glm::vec2(8)}, red), 50);
    EXPECT_EQ(countInBox({{box.min.x + 8, c.y + 3}, {c.x - 3, box.max.y - 8}}, red), 0);
}

// Dragging the window larger lays the canvas out again: the same widget covers the same share of
// the window where its anchor puts it. (The offscreen driver keeps its surface, so only the
// layout is checked, not the pixels.)
TEST_F(UiRenderTest, AResizedWindowScalesTheCanvas) {
    Image& corner = ui::image(*root, "Corner", {{1, 0}, {256, 144}, {-128, 72}}, rgb(0x00C000));
    frames(2);
    const UiRect before = corner.rectTransform().screenRect();
    EXPECT_EQ(before.min, glm::vec2(256, 0)) << "256×144 canvas units at a quarter of a pixel each";
    EXPECT_EQ(before.max, glm::vec2(320, 36));
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 640, 360);
    frames(2);
    ASSERT_EQ(renderer->outputSize(), glm::ivec2(640, 360)) << "the frame follows the window";
    const UiRect after = corner.rectTransform().screenRect();
    EXPECT_EQ(after.size(), before.size() * 2.0f);
    EXPECT_EQ(after.max, glm::vec2(640, 72)) << "still in the bottom-right corner";
}

TEST_F(UiRenderTest, F1TogglesTheDeveloperOverlayWithItsPlots) {
    engine.addSystem<InputSystem>();
    auto& keys = engine.addSystem<TouchFeed>();
    DevOverlay::reset();
    DevOverlay::install(*uiRenderer);
    for (int i = 0; i < 10; ++i) DevOverlay::plot("Speed (km/h)", static_cast<float>(i));
    frames(2);
    const auto before = renderer->readLastFrame();
    keys.key("f1", true);
    frames(2); // ImGui shows a new window from its second frame
    EXPECT_TRUE(DevOverlay::shown());
    const auto after = renderer->readLastFrame();
    EXPECT_NE(before, after) << "the overlay draws";
    keys.key("f1", false);
    frames(1);
    keys.key("f1", true);
    frames(1);
    EXPECT_FALSE(DevOverlay::shown());
    DevOverlay::reset();
}

} // namespace
} // namespace vd::test
