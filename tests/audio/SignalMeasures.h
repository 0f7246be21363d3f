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

// How often the sound's loudness repeats, in Hz between `lowest` and `highest`: the shortest
// period at which the envelope of its high-passed signal lines up with itself (autocorrelation
// within a tenth of the best), as the ear hears ticks through a noise bed. 0 when nothing repeats.
inline double repetitionRate(const std::vector<float>& s, int rate, double lowest, double highest) {
    constexpr int kDecimate = 4;
    std::vector<double> envelope;
    double e = 0.0, sum = 0.0;
    const double smooth = 1.0 - std::exp(-1.0 / (0.0005 * rate));
    for (std::size_t i = 1; i < s.size(); ++i) {
        e += (std::abs(s[i] - s[i - 1]) - e) * smooth;
        if (i % kDecimate == 0) {
            envelope.push_back(e);
            sum += e;
        }
    }
    if (envelope.size() < 4) return 0.0;
    const double mean = sum / static_cast<double>(envelope.size());
    for (double& v : envelope) v -= mean;
    const double envelopeRate = static_cast<double>(rate) / kDecimate;
    const auto shortest = static_cast<std::size_t>(envelopeRate / highest);
    const auto longest = std::min(envelope.size() / 2, static_cast<std::size_t>(envelopeRate / lowest));
    std::vector<double> correlation(longest + 1, 0.0);
    double best = 0.0;
    for (std::size_t lag = std::max<std::size_t>(1, shortest); lag <= longest; ++lag) {
        double c = 0.0;
        for (std::size_t i = 0; i + lag < envelope.size(); ++i) c += envelope[i] * envelope[i + lag];
        correlation[lag] = c / static_cast<double>(envelope.size() - lag);
        best = std::max(best, correlation[lag]);
    }
    if (best <= 0.0) return 0.0;
    for (std::size_t lag = std::max<std::size_t>(1, shortest); lag <= longest; ++lag) {
        // The first peak that comes within a tenth of the best: the period, not a multiple of it.
        const bool isPeak = correlation[lag] >= correlation[lag - 1] && (lag == longest || correlation[lag] >= correlation[lag + 1]);
        if (isPeak && correlation[lag] >= 0.9 * best) return envelopeRate / static_cast<double>(lag);
    }
    return 0.0;
}

// The signal through a one-pole low-pass at `cutoff` Hz.
inline std::vector<float> lowPassed(const std::vector<float>& s, int rate, float cutoff) {
    const float k = 1.0f - std::exp(-6.2831853f * cutoff / static_cast<float>(rate));
    std::vector<float> low(s.size());
    float y = 0.0f;
    for (std::size_t i = 0; i < s.size(); ++i) low[i] = y += (s[i] - y) * k;
    return low;
}

// The share of the level below `cutoff` Hz: how dull a sound is.
inline double lowShare(const std::vector<float>& s, int rate, float cutoff) {
    const double all = rms(s);
    return all > 0.0 ? rms(lowPassed(s, rate, cutoff)) / all : 0.0;
}

} // namespace vd::test
