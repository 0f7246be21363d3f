/*
 * Scales an object from `from` to its authored scale, then destroys its own component.
 */
#include "platform/services/ScaleTween.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>

namespace vd {

float ScaleTween::eased(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // The ends are returned exactly, since the exponential formula would give about 0.0005 at 0.
    if (ease == Ease::Linear || t == 0.0f || t == 1.0f) return t;
    // Exponential in, then out: slow start, a rush through the middle, slow finish.
    return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f) : 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
}

bool ScaleTween::easeNamed(const std::string& name, Ease& out) {
    if (name == "easeInOutExpo") out = Ease::EaseInOutExpo;
    else if (name == "linear") out = Ease::Linear;
    else return false;
    return true;
}

void ScaleTween::start() {
    // The authored scale must be read before `from` overwrites it.
    to_ = transform().localScale();
    if (keepZ) from.z = to_.z;
    transform().setLocalScale(from);
}

void ScaleTween::update() {
    elapsed_ += Time::deltaTime();
    // A time of zero or less jumps to the full scale on the first update.
    const float share = time > 0.0f ? eased(ease, elapsed_ / time) : 1.0f;
    transform().setLocalScale(from + (to_ - from) * share);
    if (elapsed_ >= time) destroy(this);
}

} // namespace vd
