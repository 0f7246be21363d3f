/*
 * Plays a controller's layered state machine on the bones below this object. advanceStates moves
 * the layers' clocks and transitions; pose() then resets the bones to rest, blends in the layers
 * from the bottom up, asks the IK receivers for goals and solves them. Bones are looked up by path
 * once and then addressed by index, so poses are plain arrays parallel to bones_. That binding
 * belongs to one controller and is rebuilt when the controller changes. Marking the pose stale
 * lets unrendered frames advance without moving bones, and poseIfStale catches up on demand.
 */
#include "platform/anim/Animator.h"

#include "platform/anim/BlendTree.h"
#include "platform/anim/LimbIK.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace vd {
namespace {

const std::string kNoState;

void clear(Pose& pose, std::size_t size) {
    pose.assign(size, BonePose{});
}

} // namespace

// ---- Parameters -----------------------------------------------------------------------------

bool Animator::knownParameter(std::string_view name, const std::vector<std::string>& list) const {
    if (!controller) return false;
    if (std::find(list.begin(), list.end(), name) != list.end()) return true;
    // Once per name: a misspelt parameter would otherwise flood the log every frame.
    if (warnedParameters_.emplace(name).second)
        Log::warning("Animator on \"", gameObject().name(), "\": parameter \"", name, "\" does not exist");
    return false;
}

void Animator::setFloat(std::string_view name, float value) {
    // Without a controller no parameter is known (and the list is not copied to find that out).
    if (!controller || !knownParameter(name, controller->floatParameters)) return;
    if (const auto it = floats_.find(name); it != floats_.end()) it->second = value;
    else floats_.emplace(name, value);
}

float Animator::getFloat(std::string_view name) const {
    const auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

// The trigger stays set until a transition consumes it or resetTrigger removes it; setting it
// twice before then counts once.
void Animator::setTrigger(std::string_view name) {
    if (controller && knownParameter(name, controller->triggers))
        triggers_.emplace(name);
}

void Animator::resetTrigger(std::string_view name) { triggers_.erase(std::string(name)); }

bool Animator::getTrigger(std::string_view name) const { return triggers_.count(std::string(name)) > 0; }

int Animator::layerCount() const { return controller ? static_cast<int>(controller->layers.size()) : 0; }

void Animator::setLayerWeight(int layer, float weight) {
    // Binding first matters: a later rebind would put the layer's default weight back over the one
    // set here.
    bindIfNeeded();
    if (layer >= 0 && layer < static_cast<int>(layers_.size()))
        layers_[static_cast<std::size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

float Animator::getLayerWeight(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return 0.0f;
    // The base layer reports 1 whatever its stored weight, matching pose(), which applies it in
    // full.
    return layer == 0 ? 1.0f : layers_[static_cast<std::size_t>(layer)].weight;
}

// ---- IK goals -------------------------------------------------------------------------------

void Animator::setIKPosition(AvatarIKGoal goal, glm::vec3 p) { goals_[static_cast<std::size_t>(goal)].position = p; }
void Animator::setIKRotation(AvatarIKGoal goal, glm::quat q) { goals_[static_cast<std::size_t>(goal)].rotation = q; }
// Goal weights last for one pose: pose() zeroes them before calling the IK receivers, so a goal
// that should persist has to be set again in each onAnimatorIK call.
void Animator::setIKPositionWeight(AvatarIKGoal goal, float w) {
    goals_[static_cast<std::size_t>(goal)].positionWeight = std::clamp(w, 0.0f, 1.0f);
}
void Animator::setIKRotationWeight(AvatarIKGoal goal, float w) {
    goals_[static_cast<std::size_t>(goal)].rotationWeight = std::clamp(w, 0.0f, 1.0f);
}
float Animator::getIKPositionWeight(AvatarIKGoal goal) const { return goals_[static_cast<std::size_t>(goal)].positionWeight; }
void Animator::setLookAtPosition(glm::vec3 p) { lookAtPosition_ = p; }
void Animator::setLookAtWeight(float w) { lookAtWeight_ = std::clamp(w, 0.0f, 1.0f); }

// ---- Playback state -------------------------------------------------------------------------

const std::string& Animator::currentStateName(int layer) const {
    if (!controller || layer < 0 || layer >= static_cast<int>(layers_.size())) return kNoState;
    const AnimatorLayer& l = controller->layers[static_cast<std::size_t>(layer)];
    const int current = layers_[static_cast<std::size_t>(layer)].current;
    return current >= 0 && current < static_cast<int>(l.states.size()) ? l.states[static_cast<std::size_t>(current)].name
                                                                       : kNoState;
}

float Animator::normalizedTime(int layer) const {
    if (!controller || layer < 0 || layer >= static_cast<int>(layers_.size())) return 0.0f;
    const LayerState& s = layers_[static_cast<std::size_t>(layer)];
    const auto& states = controller->layers[static_cast<std::size_t>(layer)].states;
    if (s.current < 0 || s.current >= static_cast<int>(states.size())) return 0.0f;
    const float length = states[static_cast<std::size_t>(s.current)].motion.length();
    // Not wrapped for looping clips: 5 s into a 2 s motion gives 2.5, the whole part being the
    // loops finished.
    return length > 0.0f ? s.time / length : 0.0f;
}

bool Animator::inTransition(int layer) const {
    return layer >= 0 && layer < static_cast<int>(layers_.size()) && layers_[static_cast<std::size_t>(layer)].next >= 0;
}

// ---- Binding --------------------------------------------------------------------------------

int Animator::boneIndex(const std::string& path) {
    if (path.empty()) return -1;
    // Misses are stored as -1 too, so a path that does not exist is searched for once per binding.
    if (const auto it = boneByPath_.find(path); it != boneByPath_.end()) return it->second;
    Transform* t = transform().find(path);
    int index = -1;
    if (t) {
        index = static_cast<int>(bones_.size());
        // The local pose at this first lookup becomes the rest pose that pose() returns the bone
        // to.
        bones_.push_back({&t->gameObject(), t->localRotation(), t->localPosition()});
    }
    boneByPath_.emplace(path, index);
    return index;
}

Transform* Animator::bone(const std::string& path) {
    const int index = boneIndex(path);
    if (index < 0) return nullptr;
    GameObject* object = bones_[static_cast<std::size_t>(index)].object.get();
    return object ? &object->transform() : nullptr;
}

void Animator::bindIfNeeded() {
    if (controller.get() != boundController_) rebind();
}

// Playback starts over in the new controller's layers, while parameters, triggers and IK goals are
// left as they were.
void Animator::rebind() {
    bones_.clear();
    boneByPath_.clear();
    trackBones_.clear();
    layers_.clear();
    boundController_ = controller.get();
    if (!controller) return;
    for (const AnimatorLayer& layer : controller->layers) {
        LayerState state;
        state.weight = layer.defaultWeight;
        layers_.push_back(state);
        for (const AnimatorState& s : layer.states) {
            std::vector<ClipPtr> clips{s.motion.clip};
            for (const BlendTreeMotion& m : s.motion.blend) clips.push_back(m.clip);
            for (const ClipPtr& clip : clips) {
                // A clip shared by several states is resolved once; its list runs parallel to
                // clip->tracks(), with -1 for bones not found.
                if (!clip || trackBones_.count(clip.get())) continue;
                std::vector<int>& indices = trackBones_[clip.get()];
                for (const BoneTrack& track : clip->tracks()) indices.push_back(boneIndex(track.bone));
            }
        }
    }
    // IK bones are bound here even if no clip keys them, so their rest pose is recorded before IK
    // first moves them and pose() can reset them.
    for (const AvatarLimb& limb : avatar.limbs)
        for (const std::string* path : {&limb.upper, &limb.middle, &limb.end}) boneIndex(*path);
    boneIndex(avatar.head);
}

// ---- State machine --------------------------------------------------------------------------

void Animator::startTransition(const AnimatorLayer& layer, LayerState& state, const AnimatorTransition& transition) {
    const int destination = layer.stateIndex(transition.destination);
    if (destination < 0) return;
    if (state.next >= 0) { // a new transition cuts the running one short
        // Example: a switch to C during a fade from A to B drops A, takes B at the time it has
        // reached and fades from there.
        state.current = state.next;
        state.time = state.nextTime;
    }
    if (transition.duration <= 0.0f) {
        state.current = destination;
        state.time = 0.0f;
        state.next = -1;
        return;
    }
    state.next = destination;
    state.nextTime = 0.0f;
    state.fadeTime = 0.0f;
    state.fadeDuration = transition.duration;
}

bool Animator::tryTransitions(const AnimatorLayer& layer, LayerState& state, const std::vector<AnimatorTransition>& list,
                              bool fromAnyState) {
    // Takes the first transition in list order whose condition holds. One with a trigger ignores
    // exit time; one without depends on exit time and is never taken from the any-state list.
    const AnimatorState& current = layer.states[static_cast<std::size_t>(state.current)];
    // Exit time counts in motion lengths: 0.9 on a 2 s motion is reached at 1.8 s.
    const float length = current.motion.length();
    for (const AnimatorTransition& t : list) {
        if (!t.trigger.empty()) {
            // Erasing tests and consumes the trigger in one step. Triggers are shared by the
            // layers, so the lowest layer that reacts takes it from those above.
            if (!triggers_.erase(t.trigger)) continue;
        } else if (fromAnyState || length <= 0.0f || state.time / length < t.exitTime) {
            continue;
        }
        startTransition(layer, state, t);
        return true;
    }
    return false;
}

void Animator::advance(const AnimatorLayer& layer, LayerState& state, float seconds) {
    if (layer.states.empty()) return;
    state.time += seconds * layer.states[static_cast<std::size_t>(state.current)].speed;
    // Both states keep playing during a fade, each at its own speed.
    if (state.next >= 0) {
        state.nextTime += seconds * layer.states[static_cast<std::size_t>(state.next)].speed;
        // Absolute, so a fade still completes when playback runs backwards through a negative
        // speed.
        state.fadeTime += std::abs(seconds);
        if (state.fadeTime >= state.fadeDuration) {
            state.current = state.next;
            state.time = state.nextTime;
            state.next = -1;
        }
    }
    // Any-state transitions may interrupt a fade; the current state's own ones wait until it has
    // ended.
    if (tryTransitions(layer, state, layer.anyState, true)) return;
    if (state.next < 0) tryTransitions(layer, state, layer.states[static_cast<std::size_t>(state.current)].transitions, false);
}

// ---- Sampling and blending ------------------------------------------------------------------

void Animator::sampleClip(const AnimationClip& clip, float seconds, Pose& out) {
    const auto it = trackBones_.find(&clip);
    if (it == trackBones_.end()) return;
    const float t = clip.localTime(seconds);
    const auto& tracks = clip.tracks();
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        // The indices were built from these tracks at binding time, so the clip must not gain
        // tracks afterwards.
        const int index = it->second[i];
        if (index < 0) continue;
        BonePose& b = out[static_cast<std::size_t>(index)];
        // Rotation and position carry separate weights, so a clip that keys one of them does not
        // claim the other.
        if (!tracks[i].rotations.empty()) {
            b.rotation = AnimationClip::sample(tracks[i].rotations, t);
            b.rotationWeight = 1.0f;
        }
        if (!tracks[i].positions.empty()) {
            b.position = AnimationClip::sample(tracks[i].positions, t);
            b.positionWeight = 1.0f;
        }
    }
}

void Animator::sampleMotion(const Motion& motion, float seconds, Pose& out) {
    if (motion.clip) sampleClip(*motion.clip, seconds, out);
    if (motion.blend.empty()) return;
    std::vector<glm::vec2> positions;
    positions.reserve(motion.blend.size());
    for (const BlendTreeMotion& m : motion.blend) positions.push_back(m.position);
    const std::vector<float> weights =
        blendWeights2D(positions, {getFloat(motion.xParameter), getFloat(motion.yParameter)});
    for (std::size_t i = 0; i < motion.blend.size(); ++i) {
        if (weights[i] <= 0.0f || !motion.blend[i].clip) continue;
        // Cleared per clip, so bones keyed by the previous clip do not leak into this one.
        clear(blendSample_, bones_.size());
        sampleClip(*motion.blend[i].clip, seconds, blendSample_);
        accumulate(out, blendSample_, weights[i]);
    }
    normalize(out);
}

void Animator::sampleLayer(const AnimatorLayer& layer, const LayerState& state, Pose& out) {
    clear(out, bones_.size());
    if (layer.states.empty()) return;
    sampleMotion(layer.states[static_cast<std::size_t>(state.current)].motion, state.time, out);
    if (state.next < 0) return;
    // A separate buffer from blendSample_, which sampleMotion may overwrite while it fills this
    // one.
    clear(fadePose_, bones_.size());
    sampleMotion(layer.states[static_cast<std::size_t>(state.next)].motion, state.nextTime, fadePose_);
    crossfade(out, fadePose_, state.fadeDuration > 0.0f ? state.fadeTime / state.fadeDuration : 1.0f);
}

// Blends from what the bones hold now, which is the rest pose or the result of lower layers: at
// weight 0.5 a fully keyed bone ends halfway between that and this layer's value.
void Animator::applyPose(const Pose& pose, float weight) {
    for (std::size_t i = 0; i < bones_.size() && i < pose.size(); ++i) {
        GameObject* object = bones_[i].object.get();
        if (!object) continue;
        Transform& t = object->transform();
        if (const float w = pose[i].rotationWeight * weight; w > 0.0f)
            t.setLocalRotation(glm::slerp(t.localRotation(), pose[i].rotation, w));
        if (const float w = pose[i].positionWeight * weight; w > 0.0f)
            t.setLocalPosition(glm::mix(t.localPosition(), pose[i].position, w));
    }
}

void Animator::solveGoals() {
    for (int g = 0; g < kIKGoalCount; ++g) {
        // Limb g belongs to goal g, so avatar.limbs must follow the order of AvatarIKGoal. Bend
        // hints are given in this object's space and turned into world directions.
        const Goal& goal = goals_[static_cast<std::size_t>(g)];
        const AvatarLimb& limb = avatar.limbs[static_cast<std::size_t>(g)];
        const LimbChain chain{bone(limb.upper), bone(limb.middle), bone(limb.end)};
        solveLimb(chain, goal.position, goal.positionWeight, transform().transformDirection(limb.bendHint));
        // Set after the limb is solved, because turning the upper bones also turns the end.
        if (chain.end && goal.rotationWeight > 0.0f)
            chain.end->setRotation(glm::slerp(chain.end->rotation(), goal.rotation, goal.rotationWeight));
    }
    if (Transform* head = bone(avatar.head)) lookAt(*head, lookAtPosition_, lookAtWeight_, lookAtMaxDegrees);
}

void Animator::advanceStates(float seconds) {
    bindIfNeeded();
    if (!controller) return;
    const auto& layers = controller->layers;
    for (std::size_t i = 0; i < layers.size(); ++i) advance(layers[i], layers_[i], seconds * speed);
    poseStale_ = true;
}

void Animator::pose() {
    poseStale_ = false;
    if (!controller) return;
    const auto& layers = controller->layers;
    // Every frame starts from the rest pose, so nothing (IK included) piles up across frames.
    for (Bone& b : bones_)
        if (GameObject* object = b.object.get()) {
            object->transform().setLocalRotation(b.restRotation);
            object->transform().setLocalPosition(b.restPosition);
        }
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const float weight = i == 0 ? 1.0f : layers_[i].weight;
        if (weight <= 0.0f) continue;
        sampleLayer(layers[i], layers_[i], layerPose_);
        // Lower layers are applied first, so a higher layer at full weight replaces them on the
        // bones it keys.
        applyPose(layerPose_, weight);
    }

    for (Goal& goal : goals_) goal.positionWeight = goal.rotationWeight = 0.0f;
    lookAtWeight_ = 0.0f;
    // Indexed, with the size read again each pass, because a receiver may change the component
    // list while it runs.
    for (std::size_t i = 0; i < gameObject().components().size(); ++i) {
        Component* c = gameObject().components()[i].get();
        if (auto* receiver = dynamic_cast<AnimatorIKReceiver*>(c); receiver && c->isActiveAndEnabled())
            receiver->onAnimatorIK(0);
    }
    solveGoals();
}

void Animator::evaluate(float seconds) {
    advanceStates(seconds);
    pose();
}

// For reading bones on a frame whose pose was skipped: it does the work once, and further calls
// leave the pose alone until the states advance again.
void Animator::poseIfStale() {
    bindIfNeeded();
    if (poseStale_) pose();
}

// Time and triggers move on even when the frame is not rendered, so the state machine does not
// depend on the drawing rate.
void Animator::lateUpdate() {
    advanceStates(Time::deltaTime());
    if (Engine::current().rendering()) pose();
}

} // namespace vd
