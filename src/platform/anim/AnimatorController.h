#pragma once
// The authored half of an animation controller: parameters, layers of states, the motion each
// state plays and the transitions between them. An Animator plays one; many may share it.
#include "platform/anim/AnimationClip.h"

#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

namespace vd {

using ClipPtr = std::shared_ptr<const AnimationClip>;

struct BlendTreeMotion {
    ClipPtr clip;
    glm::vec2 position{0.0f}; // where it sits on the two parameters
};

// What a state plays: one clip, a 2D blend tree over two float parameters, or nothing (an
// empty state keys no bone, so its layer leaves the pose alone).
struct Motion {
    ClipPtr clip;
    std::string xParameter, yParameter;
    std::vector<BlendTreeMotion> blend;

    bool empty() const { return !clip && blend.empty(); }
    float length() const; // s, the longest clip's
};

struct AnimatorTransition {
    std::string destination;
    std::string trigger;     // fires when this trigger is set (consuming it); empty: at exitTime
    float exitTime = 1.0f;   // normalized time of the source state at which it fires
    float duration = 0.15f;  // s of crossfade
};

struct AnimatorState {
    std::string name;
    Motion motion;
    float speed = 1.0f;
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorLayer {
    std::string name;
    float defaultWeight = 1.0f; // the base layer (index 0) always plays at full weight
    std::vector<AnimatorState> states;  // the first is the entry state
    std::vector<AnimatorTransition> anyState; // from whatever state plays, on a trigger

    int stateIndex(std::string_view name) const;
};

struct AnimatorController {
    std::vector<std::string> floatParameters;
    std::vector<std::string> triggers;
    std::vector<AnimatorLayer> layers;
};

} // namespace vd
