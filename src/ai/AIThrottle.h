#pragma once
// The AI rider's throttle rules, apart from the scene so that they read (and test) as a table.
// Speeds are the control hub's, km/h.
#include <algorithm>
#include <cmath>

namespace vd::AIThrottle {

// a + (b - a)·t with t clamped to 0..1.
inline float lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

inline constexpr float kSharpTurn = 0.7f;          // path input beyond which the rider slows as in a brake zone
inline constexpr float kFullThrottleBelow = 10.0f; // km/h
inline constexpr float kHalveSteeredAbove = 15.0f; // km/h
inline constexpr float kSteeredHard = 0.6f;        // steering beyond which the throttle halves
inline constexpr float kHubScale = 0.8f;           // the hub gets this share of the throttle

// The throttle command from the path input n, the rays' steering and the speed. In a brake zone
// or a sharp turn: full at a standstill, falling to none at `reference` (none at all for 0).
inline float gas(float speed, float n, float rayInput, bool inBrakeZone, float reference) {
    if (inBrakeZone || std::abs(n) > kSharpTurn) return reference > 0.0f ? lerp(1.0f, 0.0f, speed / reference) : 0.0f;
    if (speed < kFullThrottleBelow) return 1.0f;
    return std::clamp(1.0f - (std::abs(n / 10.0f) - std::abs(rayInput / 10.0f)), 0.75f, 1.0f);
}

// The hub's Vertical: nothing while backing off; with the speed limit, half when steering hard
// at speed, then 1 up to 90 % of `maximumSpeed` falling to 0 at it.
inline float vertical(float gasInput, float steerInput, float speed, bool forward, bool limitSpeed, float maximumSpeed) {
    if (!forward) return 0.0f;
    float v = gasInput;
    if (limitSpeed) {
        if (std::abs(steerInput) > kSteeredHard && speed > kHalveSteeredAbove) v *= 0.5f;
        const float share = maximumSpeed > 0.0f ? speed / maximumSpeed : 1.0f;
        v *= std::clamp(lerp(10.0f, 0.0f, share), 0.0f, 1.0f);
    }
    return v * kHubScale;
}

} // namespace vd::AIThrottle
