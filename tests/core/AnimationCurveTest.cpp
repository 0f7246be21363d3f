/*
 * Checks curve evaluation between keys, at them and beyond both ends, with flat and with sloped
 * tangents.
 */
#include "platform/core/AnimationCurve.h"

#include <gtest/gtest.h>

namespace vd {
namespace {

TEST(AnimationCurveTest, EasesBetweenFlatKeysAndHoldsOutside) {
    const AnimationCurve curve({{100.0f, 1.0f}, {0.0f, 20.0f}}); // given out of order
    struct Case {
        float time, expected;
    };
    // At 25 the eased fraction is 3 × 0.25² - 2 × 0.25³ = 0.15625, so the value falls from 20 to
    // about 17.03.
    const Case cases[] = {{-5.0f, 20.0f}, {0.0f, 20.0f}, {50.0f, 10.5f}, {25.0f, 20.0f - 19.0f * 0.15625f}, {100.0f, 1.0f}, {300.0f, 1.0f}};
    for (const Case& c : cases) EXPECT_NEAR(curve.evaluate(c.time), c.expected, 1e-4f) << c.time;
}

TEST(AnimationCurveTest, TangentsMakeAStraightLine) {
    const AnimationCurve line({{0.0f, 0.0f, 2.0f, 2.0f}, {1.0f, 2.0f, 2.0f, 2.0f}});
    EXPECT_NEAR(line.evaluate(0.3f), 0.6f, 1e-5f);
    EXPECT_EQ(AnimationCurve().evaluate(3.0f), 0.0f);
}

} // namespace
} // namespace vd
