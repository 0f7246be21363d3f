/*
 * Builds keyframe tracks and reads them back at a given time. Keys are appended to a bone's track,
 * which is created on its first key, and sampling finds the keys around the time and interpolates
 * between them. Nothing here sorts, so the binary search relies on keys having been added in time
 * order.
 */
#include "platform/anim/AnimationClip.h"

#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace vd {
namespace {

// Index of the last key at or before `time` and the fraction toward the next one.
template <typename Key> std::pair<std::size_t, float> bracket(const std::vector<Key>& keys, float time) {
    // With keys at 0, 1 and 2 s, a time of 1.5 gives index 1 and fraction 0.5. Times outside the
    // keys hold the first or last one with fraction 0, which keeps sample() from reading past the
    // end.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    if (next == keys.begin()) return {0, 0.0f};
    const std::size_t i = static_cast<std::size_t>(next - keys.begin()) - 1;
    if (next == keys.end()) return {i, 0.0f};
    const float span = next->time - keys[i].time;
    return {i, span > 0.0f ? (time - keys[i].time) / span : 0.0f};
}

} // namespace

BoneTrack& AnimationClip::track(std::string_view bone) {
    for (BoneTrack& t : tracks_)
        if (t.bone == bone) return t;
    // The reference lasts until another track is added, since the vector may then move its
    // elements.
    return tracks_.emplace_back(BoneTrack{std::string(bone), {}, {}});
}

AnimationClip& AnimationClip::key(std::string_view bone, float time, glm::vec3 eulerDegrees) {
    track(bone).rotations.push_back({time, quatFromEuler(eulerDegrees)});
    return *this;
}

AnimationClip& AnimationClip::keyPosition(std::string_view bone, float time, glm::vec3 localPosition) {
    track(bone).positions.push_back({time, localPosition});
    return *this;
}

float AnimationClip::localTime(float seconds) const {
    if (length_ <= 0.0f) return 0.0f;
    if (!loop_) return std::clamp(seconds, 0.0f, length_);
    const float t = std::fmod(seconds, length_);
    // fmod keeps the sign of its input: -0.5 s in a 2 s clip becomes 1.5.
    return t < 0.0f ? t + length_ : t;
}

glm::quat AnimationClip::sample(const std::vector<RotationKey>& keys, float time) {
    if (keys.empty()) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const auto [i, f] = bracket(keys, time);
    return f > 0.0f ? glm::slerp(keys[i].rotation, keys[i + 1].rotation, f) : keys[i].rotation;
}

glm::vec3 AnimationClip::sample(const std::vector<PositionKey>& keys, float time) {
    if (keys.empty()) return glm::vec3(0.0f);
    const auto [i, f] = bracket(keys, time);
    return f > 0.0f ? glm::mix(keys[i].position, keys[i + 1].position, f) : keys[i].position;
}

} // namespace vd
