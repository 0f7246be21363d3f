/*
 * Combines sampled poses bone by bone, weighing rotation and position separately. A crossfade
 * mixes two finished poses in place, while a blend tree accumulates its samples and must then
 * normalize once, because the raw sums are not usable poses. Bones beyond the shorter pose stay
 * unchanged.
 */
#include "platform/anim/Pose.h"

namespace vd {
namespace {

// Mixes two keyed values by t, where a side that keys less gives way to the other.
template <typename Value, typename Mix>
void mixKeyed(Value& a, float& aWeight, const Value& b, float bWeight, float t, Mix mix) {
    const float weight = (1.0f - t) * aWeight + t * bWeight;
    if (weight <= 0.0f) return;
    // The factor is b's share of the combined weight: weights 1 and 0.5 at t 0.5 give 0.25 / 0.75,
    // a third. An unkeyed a holds no meaningful value, so b is taken whole and only the weight
    // shows the fade.
    a = aWeight <= 0.0f ? b : mix(a, b, t * bWeight / weight);
    aWeight = weight;
}

} // namespace

void crossfade(Pose& from, const Pose& to, float t) {
    for (std::size_t i = 0; i < from.size() && i < to.size(); ++i) {
        BonePose& a = from[i];
        const BonePose& b = to[i];
        mixKeyed(a.rotation, a.rotationWeight, b.rotation, b.rotationWeight, t,
                 [](glm::quat x, glm::quat y, float f) { return glm::slerp(x, y, f); });
        mixKeyed(a.position, a.positionWeight, b.position, b.positionWeight, t,
                 [](glm::vec3 x, glm::vec3 y, float f) { return glm::mix(x, y, f); });
    }
}

void accumulate(Pose& sum, const Pose& sample, float weight) {
    if (weight <= 0.0f) return;
    for (std::size_t i = 0; i < sum.size() && i < sample.size(); ++i) {
        BonePose& s = sum[i];
        const BonePose& b = sample[i];
        if (b.rotationWeight > 0.0f) {
            const float w = weight * b.rotationWeight;
            // q and -q are the same rotation but would cancel in a sum, so a sample facing away
            // from the running sum is negated.
            const glm::quat q = glm::dot(s.rotation, b.rotation) < 0.0f && s.rotationWeight > 0.0f ? -b.rotation : b.rotation;
            s.rotation = s.rotationWeight > 0.0f ? s.rotation + q * w : q * w;
            s.rotationWeight += w;
        }
        if (b.positionWeight > 0.0f) {
            const float w = weight * b.positionWeight;
            s.position = s.positionWeight > 0.0f ? s.position + b.position * w : b.position * w;
            s.positionWeight += w;
        }
    }
}

void normalize(Pose& sum) {
    for (BonePose& s : sum) {
        if (s.rotationWeight > 0.0f) {
            // Normalizing already removes the summed scale, so unlike the position this needs no
            // division by its weight.
            s.rotation = glm::normalize(s.rotation);
            s.rotationWeight = glm::min(s.rotationWeight, 1.0f);
        }
        if (s.positionWeight > 0.0f) {
            s.position /= s.positionWeight;
            s.positionWeight = glm::min(s.positionWeight, 1.0f);
        }
    }
}

} // namespace vd
