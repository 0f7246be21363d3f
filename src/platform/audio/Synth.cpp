/*
 * Computes sines by linear interpolation in a table that is filled on first use and shared by all
 * later calls.
 */
#include "platform/audio/Synth.h"

#include <array>

namespace vd::synth {
namespace {

constexpr int kTableSize = 4096;

// The extra entry gives the last interval a right-hand neighbour.
const std::array<float, kTableSize + 1>& table() {
    static const std::array<float, kTableSize + 1> values = [] {
        std::array<float, kTableSize + 1> t{};
        for (int i = 0; i <= kTableSize; ++i) t[static_cast<std::size_t>(i)] = std::sin(kTau * static_cast<float>(i) / kTableSize);
        return t;
    }();
    return values;
}

} // namespace

float sine(double phase) {
    // Floor also wraps negative phases: -0.25 becomes 0.75, which is table entry 3072.
    const double turns = phase - std::floor(phase);
    const double at = turns * kTableSize;
    const auto i = static_cast<int>(at);
    const float f = static_cast<float>(at - i);
    const auto& t = table();
    return t[static_cast<std::size_t>(i)] + (t[static_cast<std::size_t>(i) + 1] - t[static_cast<std::size_t>(i)]) * f;
}

} // namespace vd::synth
