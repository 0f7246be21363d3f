#include "bicycle/RideTuning.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/trigonometric.hpp>
#include <vector>

namespace vd {
namespace {

constexpr float kTopOfCurves = 100.0f; // km/h; both curves hold flat past it
constexpr float kKeyEvery = 2.5f;      // km/h between keys: close enough that the slopes carry the shape

// Keys every kKeyEvery km/h from 0, with slopes taken across each key (one-sided at the ends).
AnimationCurve sampled(const std::function<float(float)>& f) {
    std::vector<Keyframe> keys;
    for (float v = 0.0f; v <= kTopOfCurves + 1e-3f; v += kKeyEvery) {
        const float lo = std::max(v - 0.5f * kKeyEvery, 0.0f), hi = std::min(v + 0.5f * kKeyEvery, kTopOfCurves);
        const float slope = (f(hi) - f(lo)) / (hi - lo);
        keys.push_back({v, f(v), slope, slope});
    }
    return AnimationCurve(std::move(keys));
}

} // namespace

AnimationCurve evenTurnRateSteerLimit(float wheelbase, float turnRate, float understeer, float maxAngle) {
    const float rate = glm::radians(turnRate); // rad/s
    return sampled([=](float kmh) {
        const float speed = kmh / 3.6f; // m/s
        return std::min(maxAngle, glm::degrees(std::atan2(rate * wheelbase, speed)) + understeer * speed * rate);
    });
}

AnimationCurve powerLimitedLegs(float startShare, float fullPowerAt) {
    return sampled([=](float kmh) { return kmh <= 0.0f ? startShare : std::min(startShare, fullPowerAt / kmh); });
}

} // namespace vd
