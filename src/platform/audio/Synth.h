#pragma once
// Cheap building blocks for sound made while mixing: a table sine, noise that is a pure function
// of a sample's index (so any stretch can be made again, or skipped, without state), and a
// decaying envelope stepped by one multiplication a sample.
#include <cmath>
#include <cstdint>

namespace vd::synth {

inline constexpr float kTau = 6.28318530718f;

// sin(2π·phase) for a phase in turns, any sign and size.
float sine(double phase);
inline float sineTurns(float phase01) { return sine(static_cast<double>(phase01)); }

// White noise in -1..1 for sample `index` of stream `seed`.
inline float noise(std::uint32_t index, std::uint32_t seed = 0) {
    std::uint32_t x = index * 0x9E3779B1u ^ (seed * 0x85EBCA77u + 0x165667B1u);
    x ^= x >> 15;
    x *= 0x2C1B3C6Du;
    x ^= x >> 12;
    x *= 0x297A2D39u;
    x ^= x >> 15;
    return static_cast<float>(x >> 8) * (2.0f / 16777216.0f) - 1.0f;
}

// e^(-rate·t), stepped sample by sample from its value at the block's start.
class Decay {
public:
    Decay(float rate, double t, int sampleRate)
        : value_(std::exp(-rate * static_cast<float>(t))), step_(std::exp(-rate / static_cast<float>(sampleRate))) {}
    float next() {
        const float v = value_;
        value_ *= step_;
        return v;
    }

private:
    float value_, step_;
};

} // namespace vd::synth
