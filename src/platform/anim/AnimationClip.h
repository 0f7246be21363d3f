#pragma once
// A keyframed clip: per bone, rotations (and optionally positions) at times, interpolated between
// keys. Bones are named by their path below the animated object ("root/Hips/Spine").
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace vd {

struct RotationKey {
    float time; // s
    glm::quat rotation;
};
struct PositionKey {
    float time; // s
    glm::vec3 position;
};

struct BoneTrack {
    std::string bone;
    std::vector<RotationKey> rotations; // by time; empty: rotation not keyed
    std::vector<PositionKey> positions; // by time; empty: position not keyed
};

class AnimationClip {
public:
    AnimationClip(std::string name, float length, bool loop) : name_(std::move(name)), length_(length), loop_(loop) {}

    const std::string& name() const { return name_; }
    float length() const { return length_; } // s
    bool loop() const { return loop_; }
    const std::vector<BoneTrack>& tracks() const { return tracks_; }

    // Keys a local rotation given as Euler degrees (z, then x, then y, as transforms take them).
    // Keys go in time order per bone.
    AnimationClip& key(std::string_view bone, float time, glm::vec3 eulerDegrees);
    AnimationClip& keyPosition(std::string_view bone, float time, glm::vec3 localPosition);

    // The clip's own time for a state that has played `seconds`: wrapped when looping, else held
    // at the end.
    float localTime(float seconds) const;
    static glm::quat sample(const std::vector<RotationKey>& keys, float time);
    static glm::vec3 sample(const std::vector<PositionKey>& keys, float time);

private:
    BoneTrack& track(std::string_view bone);

    std::string name_;
    float length_;
    bool loop_;
    std::vector<BoneTrack> tracks_;
};

} // namespace vd
