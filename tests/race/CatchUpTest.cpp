// The race's catch-up: the share of its speed limit an AI rider rides at by its gap to the
// player, and the course line that measures the gap, round a lap race's laps without mistaking
// one lap for the next.
#include "race/CourseLine.h"
#include "race/RaceCatchUp.h"

#include <gtest/gtest.h>

namespace vd {
namespace {

TEST(CatchUpTest, RidersFarBehindSpeedUpAndRidersFarAheadEaseOffWithinLimits) {
    const struct {
        float gap; // m ahead of the player
        float share;
    } cases[] = {
        {-200.0f, 1.12f}, // the whole boost, and no more
        {-50.0f, 1.12f},  // the boost is whole from 50 m behind
        {-30.0f, 1.06f},  // halfway between 10 and 50 m
        {-10.0f, 1.0f},   // close behind: its own pace
        {0.0f, 1.0f},
        {25.0f, 1.0f},    // up to 25 m ahead: its own pace
        {55.0f, 0.925f},  // halfway between 25 and 85 m
        {85.0f, 0.85f},
        {500.0f, 0.85f},  // easing off no further
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gap);
        EXPECT_NEAR(RaceCatchUp::paceShare(c.gap), c.share, 1e-5f);
    }
}

// A square lap of 40 m sides ridden twice: start at a corner, a gate at each corner, the finish
// back at the start. Both laps lie on the same ground; a rider's own leg index tells them apart.
TEST(CatchUpTest, TheCourseLineFollowsARiderRoundBothLapsOfACircuit) {
    const std::vector<glm::vec3> corners{{0, 0, 0}, {0, 0, 40}, {40, 0, 40}, {40, 0, 0}};
    std::vector<glm::vec3> points{corners[0]};
    for (int lap = 0; lap < 2; ++lap)
        for (int i = 1; i <= 4; ++i) points.push_back(corners[static_cast<std::size_t>(i % 4)]);
    const CourseLine course(points);
    EXPECT_FLOAT_EQ(course.length(), 320.0f);

    int leg = 0;
    const struct {
        glm::vec3 at;
        float progress; // m from the start
    } ride[] = {
        {{1, 0, 10}, 10.0f},   // a metre off the line: measured along it
        {{0, 0, 39}, 39.0f},
        {{20, 5, 41}, 60.0f},  // over a kicker: heights do not count
        {{40, 0, 10}, 110.0f},
        {{20, 0, -1}, 140.0f},
        {{0, 0, 20}, 180.0f},  // lap 2 where lap 1 was at 20 m
        {{30, 0, 40}, 230.0f},
        {{10, 0, 0}, 310.0f},
    };
    for (const auto& r : ride) {
        SCOPED_TRACE(r.progress);
        EXPECT_NEAR(course.progress(r.at, leg), r.progress, 1e-3f);
    }
    EXPECT_NEAR(course.progress({-10, 0, 0}, leg), 320.0f, 1e-3f) << "past the finish: the whole course";

    int other = 0;
    EXPECT_NEAR(course.progress({0, 0, 20}, other), 20.0f, 1e-3f) << "a rider still on lap 1 at the same place";
}

} // namespace
} // namespace vd
