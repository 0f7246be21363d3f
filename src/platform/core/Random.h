#pragma once
// The engine's one seeded random source. Its own draws (not <random>'s distributions) keep a
// seeded run repeatable to the bit on every standard library.
#include <cstdint>

namespace vd {

class Random {
public:
    static void seed(std::uint64_t seed);
    // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    static float range(float minInclusive, float maxInclusive);
    // Float in [0, 1].
    static float value();
    static std::uint64_t next();
};

} // namespace vd
