// The run's frame-time figures: within 0.1 % of the exact median and 99th percentile whatever the
// spread, and the overlay's latest frames exactly as they were.
#include "platform/core/FrameTimes.h"

#include <gtest/gtest.h>

namespace vd {
namespace {

TEST(FrameTimesTest, QuantilesComeWithinATenthOfAPercent) {
    const struct {
        const char* what;
        std::vector<float> frames;
        double median, p99; // exact: the frames of rank ceil(q n)
    } cases[] = {
        {"no frames", {}, 0.0, 0.0},
        {"one frame", {16.7f}, 16.7, 16.7},
        {"1 to 1000 ms", [] {
             std::vector<float> f;
             for (int i = 1000; i >= 1; --i) f.push_back(static_cast<float>(i));
             return f;
         }(),
         500.0, 990.0},
        {"mostly 16 ms, a few long stalls", [] {
             std::vector<float> f(980, 16.0f);
             f.insert(f.end(), 20, 250.0f);
             return f;
         }(),
         16.0, 250.0},
        {"headless frames of a few microseconds", {0.004f, 0.006f, 0.005f}, 0.005, 0.006},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FrameTimes times;
        for (float ms : c.frames) times.add(ms);
        EXPECT_EQ(times.count(), static_cast<std::int64_t>(c.frames.size()));
        EXPECT_NEAR(times.quantile(0.5), c.median, c.median * 1e-3);
        EXPECT_NEAR(times.quantile(0.99), c.p99, c.p99 * 1e-3);
    }
}

TEST(FrameTimesTest, TheLatestFramesAreKeptInOrder) {
    FrameTimes times;
    for (int i = 0; i < 300; ++i) times.add(static_cast<float>(i));
    const std::vector<float> recent = times.recent();
    ASSERT_EQ(recent.size(), FrameTimes::kRecent);
    EXPECT_EQ(recent.front(), 300.0f - FrameTimes::kRecent);
    EXPECT_EQ(recent.back(), 299.0f);
}

} // namespace
} // namespace vd
