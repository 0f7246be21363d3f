// A texture filled "when used" shades its pixels once, when they are first needed, and ends up
// with exactly the pixels an immediate fill gives.
#include "platform/render/Texture.h"

#include <gtest/gtest.h>

namespace vd {
namespace {

// Red carries u and green carries v, so a fill that mixed up the axes would not match the other
// texture's pixels.
Color gradient(float u, float v) { return Color(u, v, 0.5f, 1.0f); }

TEST(TextureTest, AFillWhenUsedShadesOnceOnFirstReadAndMatchesAnImmediateFill) {
    Texture now("now", 8, 4), later("later", 8, 4);
    now.fill(gradient);
    int calls = 0;
    later.fillWhenUsed([&calls](float u, float v) {
        ++calls;
        return gradient(u, v);
    });
    EXPECT_EQ(calls, 0) << "nothing shaded before the pixels are needed";
    // Reading this one pixel runs the whole pending fill: 8 × 4 = 32 calls, not one.
    EXPECT_EQ(later.pixel(3, 2), now.pixel(3, 2));
    EXPECT_EQ(calls, 8 * 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(later.pixel(x, y), now.pixel(x, y)) << x << ", " << y;
    EXPECT_EQ(calls, 8 * 4) << "shaded once";
}

TEST(TextureTest, PixelsSetOrFilledAfterAPendingFillWinOverIt) {
    const Color red(1, 0, 0, 1), blue(0, 0, 1, 1);
    Texture set("set", 2, 2);
    set.fillWhenUsed([red](float, float) { return red; });
    // One pixel is written while the fill is still pending: the other three must still turn red,
    // and the red must not land on top of this blue.
    set.setPixel(1, 1, blue);
    EXPECT_EQ(set.pixel(0, 0), packRgba(red));
    EXPECT_EQ(set.pixel(1, 1), packRgba(blue));

    bool pendingRan = false;
    Texture refilled("refilled", 2, 2);
    refilled.fillWhenUsed([&](float, float) {
        pendingRan = true;
        return red;
    });
    // This covers every pixel, so the pending fill has nothing left to give and its function must
    // never run.
    refilled.fill([blue](float, float) { return blue; });
    EXPECT_EQ(refilled.pixel(0, 1), packRgba(blue));
    EXPECT_FALSE(pendingRan);
}

} // namespace
} // namespace vd
