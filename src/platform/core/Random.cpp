/*
 * Produces whole numbers and floats from one shared generator state. Everything draws through
 * next(), so each call advances the same sequence and the order of calls affects the results.
 */
#include "platform/core/Random.h"

namespace vd {
namespace {

// xoshiro256** seeded through splitmix64: small, fast and well distributed.
struct Xoshiro {
    std::uint64_t s[4];
};

Xoshiro& engine() {
    static Xoshiro x{};
    return x;
}

std::uint64_t splitmix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

bool& seeded() {
    static bool flag = false;
    return flag;
}

} // namespace

void Random::seed(std::uint64_t value) {
    std::uint64_t state = value;
    for (auto& word : engine().s) word = splitmix(state);
    seeded() = true;
}

std::uint64_t Random::next() {
    // The state starts as all zeros, from which the generator would return only 0. The fixed seed
    // also makes unseeded runs repeat the same sequence.
    if (!seeded()) seed(0x5EED);
    auto& s = engine().s;
    const std::uint64_t result = rotl(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 45);
    return result;
}

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened to 64 bits first, as the distance between two ints can overflow an int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t draw;
    do draw = next();
    while (draw >= limit);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(draw % span));
}

// The shift leaves 0 to 16777215, which a float holds exactly, so the largest draw gives exactly
// 1.
float Random::value() {
    // 24 random bits over 2^24 - 1 so that both ends are reachable.
    return static_cast<float>(next() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

} // namespace vd
