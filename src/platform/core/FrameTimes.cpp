#include "platform/core/FrameTimes.h"

#include <algorithm>
#include <cmath>

namespace vd {
namespace {

constexpr double kFastest = 1e-4;   // ms: the first bucket holds everything up to this (a headless frame is ~0.01)
constexpr double kSlowest = 1e5;    // ms: the last bucket holds everything from this on
constexpr double kBucketRatio = 1.002;
const double kLogRatio = std::log(kBucketRatio);
const auto kBuckets = static_cast<std::size_t>(std::ceil(std::log(kSlowest / kFastest) / kLogRatio)) + 1;

std::size_t bucketOf(float ms) {
    if (!(ms > kFastest)) return 0; // also NaN
    const double index = std::floor(std::log(ms / kFastest) / kLogRatio) + 1.0;
    return static_cast<std::size_t>(std::min(index, static_cast<double>(kBuckets - 1)));
}

// The middle of a bucket on the log scale.
double valueOf(std::size_t bucket) {
    if (bucket == 0) return kFastest;
    return kFastest * std::pow(kBucketRatio, static_cast<double>(bucket) - 0.5);
}

} // namespace

FrameTimes::FrameTimes() : buckets_(kBuckets, 0) {}

void FrameTimes::add(float ms) {
    ++buckets_[bucketOf(ms)];
    recent_[static_cast<std::size_t>(count_ % static_cast<std::int64_t>(kRecent))] = ms;
    ++count_;
}

double FrameTimes::quantile(double q) const {
    if (count_ == 0) return 0.0;
    // The frame of rank ceil(q n), counted from the fastest.
    const auto rank = std::clamp(static_cast<std::int64_t>(std::ceil(q * static_cast<double>(count_))), std::int64_t{1}, count_);
    std::int64_t seen = 0;
    for (std::size_t b = 0; b < buckets_.size(); ++b) {
        seen += buckets_[b];
        if (seen >= rank) return valueOf(b);
    }
    return valueOf(buckets_.size() - 1);
}

std::vector<float> FrameTimes::recent() const {
    const auto kept = static_cast<std::size_t>(std::min<std::int64_t>(count_, kRecent));
    std::vector<float> out;
    out.reserve(kept);
    for (std::int64_t i = count_ - static_cast<std::int64_t>(kept); i < count_; ++i)
        out.push_back(recent_[static_cast<std::size_t>(i % static_cast<std::int64_t>(kRecent))]);
    return out;
}

} // namespace vd
