#pragma once
// Plays an AnimatorController on the bones below its object: float parameters, triggers, layer
// weights and a playback speed steer the states; late in each frame it samples every layer,
// blends them onto the bones, then lets its object's IK receivers set hand, foot and look-at
// goals and bends the limbs to them (the pose only in frames that are drawn).
#include "platform/anim/AnimatorController.h"
#include "platform/anim/Pose.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/NameMap.h"
#include "platform/core/ObjectRef.h"

#include <array>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace vd {

enum class AvatarIKGoal { LeftFoot, RightFoot, LeftHand, RightHand };
inline constexpr int kIKGoalCount = 4;

// Which bones (paths below the animator's object) make the limbs and the head.
struct AvatarLimb {
    std::string upper, middle, end;
    glm::vec3 bendHint{0.0f, 0.0f, 1.0f}; // in the animator object's space: where the knee/elbow points
};
struct AvatarMap {
    std::array<AvatarLimb, kIKGoalCount> limbs; // by AvatarIKGoal
    std::string head;
};

// Components on the animator's object that set IK goals implement this; it is called once a
// frame, after the pose is sampled and before the limbs are bent.
class AnimatorIKReceiver {
public:
    virtual ~AnimatorIKReceiver() = default;
    virtual void onAnimatorIK(int layerIndex) = 0;
};

class Animator : public Component {
public:
    // Scene-set.
    std::shared_ptr<const AnimatorController> controller;
    AvatarMap avatar;
    float speed = 1.0f; // playback speed of every layer
    float lookAtMaxDegrees = 80.0f;

    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    bool getTrigger(std::string_view name) const;
    void setLayerWeight(int layer, float weight);
    float getLayerWeight(int layer) const;
    int layerCount() const;

    // Goals, set from onAnimatorIK; weights return to 0 after each frame.
    void setIKPosition(AvatarIKGoal goal, glm::vec3 worldPosition);
    void setIKRotation(AvatarIKGoal goal, glm::quat worldRotation);
    void setIKPositionWeight(AvatarIKGoal goal, float weight);
    void setIKRotationWeight(AvatarIKGoal goal, float weight);
    float getIKPositionWeight(AvatarIKGoal goal) const;
    void setLookAtPosition(glm::vec3 worldPosition);
    void setLookAtWeight(float weight);

    // Playback, by layer.
    const std::string& currentStateName(int layer) const;
    float normalizedTime(int layer) const; // of the current state: 0 at its start, 1 at its end
    bool inTransition(int layer) const;

    // Plays the states on by `seconds`, then samples, blends and solves the pose.
    void evaluate(float seconds);
    // The loop plays the states on late in each frame but poses the bones only when frames are
    // drawn; code that reads the bones of an undrawn run asks for the pose first.
    void poseIfStale();
    // Finds the bones again (after the skeleton changed).
    void rebind();

protected:
    void lateUpdate() override;

private:
    struct LayerState {
        int current = 0;
        float time = 0.0f; // s played in the current state
        int next = -1;     // crossfading into this state
        float nextTime = 0.0f;
        float fadeTime = 0.0f, fadeDuration = 0.0f;
        float weight = 1.0f;
    };
    struct Goal {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        float positionWeight = 0.0f, rotationWeight = 0.0f;
    };
    struct Bone {
        ObjectRef<GameObject> object;
        glm::quat restRotation;
        glm::vec3 restPosition;
    };

    void bindIfNeeded();
    void advanceStates(float seconds);
    void pose();
    int boneIndex(const std::string& path);
    void advance(const AnimatorLayer& layer, LayerState& state, float seconds);
    bool tryTransitions(const AnimatorLayer& layer, LayerState& state, const std::vector<AnimatorTransition>& list,
                        bool fromAnyState);
    void startTransition(const AnimatorLayer& layer, LayerState& state, const AnimatorTransition& transition);
    void sampleMotion(const Motion& motion, float seconds, Pose& out);
    void sampleClip(const AnimationClip& clip, float seconds, Pose& out);
    void sampleLayer(const AnimatorLayer& layer, const LayerState& state, Pose& out);
    void applyPose(const Pose& pose, float weight);
    void solveGoals();
    Transform* bone(const std::string& path);
    bool knownParameter(std::string_view name, const std::vector<std::string>& list) const;

    std::vector<LayerState> layers_;
    NameMap<float> floats_; // found by the caller's view of a name, without making a string on every set
    std::unordered_set<std::string> triggers_;
    std::array<Goal, kIKGoalCount> goals_{};
    glm::vec3 lookAtPosition_{0.0f};
    float lookAtWeight_ = 0.0f;
    bool poseStale_ = true; // the states moved on since the bones were last posed

    const AnimatorController* boundController_ = nullptr;
    std::vector<Bone> bones_;
    std::unordered_map<std::string, int> boneByPath_;
    std::unordered_map<const AnimationClip*, std::vector<int>> trackBones_; // track index -> bone
    Pose layerPose_, fadePose_, blendSample_;
    mutable std::unordered_set<std::string> warnedParameters_;
};

} // namespace vd
