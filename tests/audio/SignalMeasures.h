#pragma once
// Simple measures of a mixed signal (interleaved stereo at a sample rate), the way one reads a
// recording: level, peak, where a sound begins, how many clicks a second.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace vd::test {

struct Stereo {
    std::vector<float> samples; // interleaved left, right
    int rate = 44100;

    std::size_t frames() const { return samples.size() / 2; }
    // The frames from `from` s for `seconds` s, both channels averaged.
    std::vector<float> mono(double from, double seconds) const {
        const auto first = std::min(frames(), static_cast<std::size_t>(from * rate));
        const auto last = std::min(frames(), first + static_cast<std::size_t>(seconds * rate));
        std::vector<float> out;
        for (std::size_t i = first; i < last; ++i) out.push_back(0.5f * (samples[2 * i] + samples[2 * i + 1]));
        return out;
    }
};

inline double rms(const std::vector<float>& s) {
    double sum = 0.0;
    for (float v : s) sum += static_cast<double>(v) * v;
    return s.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(s.size()));
}

inline float peak(const std::vector<float>& s) {
    float p = 0.0f;
    for (float v : s) p = std::max(p, std::abs(v));
    return p;
}

// Left and right levels apart.
inline void channelRms(const Stereo& s, double from, double seconds, double& left, double& right) {
    const auto first = static_cast<std::size_t>(from * s.rate);
    const auto last = std::min(s.frames(), first + static_cast<std::size_t>(seconds * s.rate));
    double l = 0.0, r = 0.0;
    for (std::size_t i = first; i < last; ++i) {
        l += static_cast<double>(s.samples[2 * i]) * s.samples[2 * i];
        r += static_cast<double>(s.samples[2 * i + 1]) * s.samples[2 * i + 1];
    }
    const double n = static_cast<double>(std::max<std::size_t>(1, last - first));
    left = std::sqrt(l / n);
    right = std::sqrt(r / n);
}

// The first frame at or after `from` whose level tops `threshold` (frames() when none).
inline std::size_t onset(const Stereo& s, std::size_t from, float threshold) {
    for (std::size_t i = from; i < s.frames(); ++i)
        if (std::max(std::abs(s.samples[2 * i]), std::abs(s.samples[2 * i + 1])) > threshold) return i;
    return s.frames();
}

// Clicks a second: onsets of the high-passed signal's envelope above half its loudest, each
// after the envelope fell below a fifth of that.
inline double clicksPerSecond(const std::vector<float>& s, int rate) {
    std::vector<float> envelope(s.size());
    float e = 0.0f;
    const float fall = std::exp(-1.0f / (0.0015f * static_cast<float>(rate)));
    for (std::size_t i = 1; i < s.size(); ++i) {
        e = std::max(std::abs(s[i] - s[i - 1]), e * fall);
        envelope[i] = e;
    }
    const float top = peak(envelope);
    if (top <= 0.0f) return 0.0;
    int clicks = 0;
    bool armed = true;
    for (float v : envelope) {
        if (armed && v > 0.5f * top) {
            ++clicks;
            armed = false;
        } else if (v < 0.2f * top) {
            armed = true;
        }
    }
    return clicks / (static_cast<double>(s.size()) / rate);
}

// Zero crossings a second: a rough brightness.
inline double crossingsPerSecond(const std::vector<float>& s, int rate) {
    int n = 0;
    for (std::size_t i = 1; i < s.size(); ++i) n += (s[i - 1] < 0.0f) != (s[i] < 0.0f);
    return n / (static_cast<double>(s.size()) / rate);
}

} // namespace vd::test
