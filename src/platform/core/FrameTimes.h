#pragma once
// The wall time of every frame of a run, kept in the same memory however long the run lasts (a
// ten-hour free ride is two million frames): counts in buckets 0.2 % wide for the report's median
// and 99th percentile, each within 0.1 % of the exact figure, and the latest frames as they were
// for the developer overlay's plot.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vd {

class FrameTimes {
public:
    static constexpr std::size_t kRecent = 240; // frames the overlay plots (4 s at 60 fps)

    FrameTimes();
    void add(float ms);
    std::int64_t count() const { return count_; }
    // The time (ms) that a share `q` (0..1] of the frames took at most; 0 before the first frame.
    double quantile(double q) const;
    // The latest frames, oldest first (at most kRecent).
    std::vector<float> recent() const;

private:
    std::vector<std::int64_t> buckets_; // sized once
    std::array<float, kRecent> recent_{};
    std::int64_t count_ = 0;
};

} // namespace vd
