/*
 * Builds a rider's animation clips in code and wires them into one animator controller. Each clip
 * function keys bone rotations in Euler degrees, and some also hip positions in metres, against
 * time in seconds. clipState wraps a clip in a state, and build sorts the states into four layers
 * with the parameters and triggers that select them. Every stunt starts and ends with the spine at
 * 25 degrees, the bend of the upright riding pose, so the back meets that pose at both ends.
 */
#include "bicycle/RiderAnimations.h"

#include "bicycle/RiderSkeleton.h"

namespace vd {
namespace {

using namespace RiderBones;

// Euler degrees of the arms reaching forward and down from a T pose (left arm along -x).
constexpr glm::vec3 kLeftArmReach{0.0f, 90.0f, 35.0f};
// The left arm mirrored across x = 0: the y and z angles change sign and x stays. The forearm keys
// follow the same rule.
constexpr glm::vec3 kRightArmReach{0.0f, -90.0f, -35.0f};

// The riding posture, leaning `lean` degrees to the right and with the hips moved by `hips` (m
// from rest) and the back bent forward by `bend` degrees.
std::shared_ptr<AnimationClip> ridePose(const char* name, float lean, glm::vec3 hips, float bend) {
    // Each bone gets a single key at time 0, so this is a still pose and looping it changes
    // nothing.
    auto clip = std::make_shared<AnimationClip>(name, 1.0f, true);
    // The lean is shared down the spine: 25 degrees gives -10 on the hips and -15 on the spine,
    // while the head takes back 7.5. The neck and head also undo most of the bend: for 25 degrees
    // the pitches are 25 + 15 - 20 - 12.5, leaving the face 7.5 degrees down.
    clip->key(Hips, 0.0f, {0.0f, 0.0f, -lean * 0.4f})
        .keyPosition(Hips, 0.0f, glm::vec3(0.0f, 0.08f, 0.0f) + hips)
        .key(Spine, 0.0f, {bend, 0.0f, -lean * 0.6f})
        .key(Chest, 0.0f, {bend * 0.6f, 0.0f, 0.0f})
        .key(Neck, 0.0f, {-bend * 0.8f, 0.0f, 0.0f})
        .key(Head, 0.0f, {-bend * 0.5f, 0.0f, lean * 0.3f})
        .key(LeftArm, 0.0f, kLeftArmReach)
        .key(LeftForearm, 0.0f, {0.0f, 20.0f, 0.0f})
        .key(RightArm, 0.0f, kRightArmReach)
        .key(RightForearm, 0.0f, {0.0f, -20.0f, 0.0f})
        .key(LeftUpperLeg, 0.0f, {-60.0f, 0.0f, 0.0f})
        .key(LeftLeg, 0.0f, {80.0f, 0.0f, 0.0f})
        .key(RightUpperLeg, 0.0f, {-60.0f, 0.0f, 0.0f})
        .key(RightLeg, 0.0f, {80.0f, 0.0f, 0.0f});
    return clip;
}

// Crouch, spring up pulling the bars, land soft.
std::shared_ptr<AnimationClip> bunnyHop() {
    // The hips drop 0.1 m below riding height by 0.12 s and rise 0.12 m above it by 0.3 s. The
    // thighs have no key at the crouch; their fold peaks with the hips at 0.3 s.
    auto clip = std::make_shared<AnimationClip>("bannyhope", 0.6f, false);
    clip->keyPosition(Hips, 0.0f, {0.0f, 0.08f, 0.0f}).keyPosition(Hips, 0.12f, {0.0f, -0.02f, -0.05f})
        .keyPosition(Hips, 0.3f, {0.0f, 0.2f, 0.05f}).keyPosition(Hips, 0.6f, {0.0f, 0.08f, 0.0f})
        .key(Spine, 0.0f, {25.0f, 0.0f, 0.0f}).key(Spine, 0.12f, {45.0f, 0.0f, 0.0f})
        .key(Spine, 0.3f, {10.0f, 0.0f, 0.0f}).key(Spine, 0.6f, {25.0f, 0.0f, 0.0f})
        .key(LeftUpperLeg, 0.0f, {-60.0f, 0.0f, 0.0f}).key(LeftUpperLeg, 0.3f, {-85.0f, 0.0f, 0.0f}).key(LeftUpperLeg, 0.6f, {-60.0f, 0.0f, 0.0f})
        .key(RightUpperLeg, 0.0f, {-60.0f, 0.0f, 0.0f}).key(RightUpperLeg, 0.3f, {-85.0f, 0.0f, 0.0f}).key(RightUpperLeg, 0.6f, {-60.0f, 0.0f, 0.0f});
    return clip;
}

// Weight right back over the rear wheel, arms straight.
std::shared_ptr<AnimationClip> manual() {
    // Hips and spine hold from 0.3 to 0.9 s. The forearms have no key at 0.9 s, so they start
    // bending back as soon as they are straight.
    auto clip = std::make_shared<AnimationClip>("manual", 1.2f, false);
    clip->keyPosition(Hips, 0.0f, {0.0f, 0.08f, 0.0f}).keyPosition(Hips, 0.3f, {0.0f, 0.04f, -0.25f})
        .keyPosition(Hips, 0.9f, {0.0f, 0.04f, -0.25f}).keyPosition(Hips, 1.2f, {0.0f, 0.08f, 0.0f})
        .key(Spine, 0.0f, {25.0f, 0.0f, 0.0f}).key(Spine, 0.3f, {0.0f, 0.0f, 0.0f})
        .key(Spine, 0.9f, {0.0f, 0.0f, 0.0f}).key(Spine, 1.2f, {25.0f, 0.0f, 0.0f})
        .key(LeftForearm, 0.0f, {0.0f, 20.0f, 0.0f}).key(LeftForearm, 0.3f, {0.0f, 0.0f, 0.0f}).key(LeftForearm, 1.2f, {0.0f, 20.0f, 0.0f})
        .key(RightForearm, 0.0f, {0.0f, -20.0f, 0.0f}).key(RightForearm, 0.3f, {0.0f, 0.0f, 0.0f}).key(RightForearm, 1.2f, {0.0f, -20.0f, 0.0f});
    return clip;
}

// Tucked tight for the rotation, head in.
std::shared_ptr<AnimationClip> backflip() {
    // The tuck holds from 0.25 to 1.4 s, leaving 0.3 s to open up for the landing.
    auto clip = std::make_shared<AnimationClip>("backflip360", 1.7f, false);
    clip->keyPosition(Hips, 0.0f, {0.0f, 0.08f, 0.0f}).keyPosition(Hips, 0.25f, {0.0f, 0.0f, -0.1f})
        .keyPosition(Hips, 1.4f, {0.0f, 0.0f, -0.1f}).keyPosition(Hips, 1.7f, {0.0f, 0.08f, 0.0f})
        .key(Spine, 0.0f, {25.0f, 0.0f, 0.0f}).key(Spine, 0.25f, {55.0f, 0.0f, 0.0f})
        .key(Spine, 1.4f, {55.0f, 0.0f, 0.0f}).key(Spine, 1.7f, {25.0f, 0.0f, 0.0f})
        .key(Neck, 0.0f, {-20.0f, 0.0f, 0.0f}).key(Neck, 0.25f, {20.0f, 0.0f, 0.0f})
        .key(Neck, 1.4f, {20.0f, 0.0f, 0.0f}).key(Neck, 1.7f, {-20.0f, 0.0f, 0.0f});
    return clip;
}

// The body winds up and leads the half turn with the shoulders and head.
std::shared_ptr<AnimationClip> halfTurn() {
    auto clip = std::make_shared<AnimationClip>("rightflip180", 1.2f, false);
    // The spine first twists 20 degrees the other way; the head peaks at 0.4 s, ahead of the
    // shoulders at 0.6 s.
    clip->key(Spine, 0.0f, {25.0f, 0.0f, 0.0f}).key(Spine, 0.2f, {30.0f, -20.0f, 0.0f})
        .key(Spine, 0.6f, {30.0f, 35.0f, 0.0f}).key(Spine, 1.2f, {25.0f, 0.0f, 0.0f})
        .key(Head, 0.0f, {0.0f, 0.0f, 0.0f}).key(Head, 0.4f, {0.0f, 40.0f, 0.0f}).key(Head, 1.2f, {0.0f, 0.0f, 0.0f});
    return clip;
}

// One crank turn pedalled backwards: the thighs and shins swing half a turn apart.
std::shared_ptr<AnimationClip> backPedal() {
    auto clip = std::make_shared<AnimationClip>("backPedal", 1.0f, true);
    // Quarter-turn steps; the fifth entry repeats the first so that the loop closes.
    const float thigh[] = {-60.0f, -45.0f, -60.0f, -80.0f, -60.0f};
    const float shin[] = {80.0f, 60.0f, 80.0f, 100.0f, 80.0f};
    for (int i = 0; i < 5; ++i) {
        const float t = static_cast<float>(i) * 0.25f;
        // Modulo 4, not 5, because entry 4 duplicates entry 0: i = 3 gives 1, and i = 4 gives 2
        // just as i = 0 does, so the right leg closes its loop too.
        const int other = (i + 2) % 4;
        clip->key(LeftUpperLeg, t, {thigh[i], 0.0f, 0.0f}).key(LeftLeg, t, {shin[i], 0.0f, 0.0f});
        clip->key(RightUpperLeg, t, {thigh[other], 0.0f, 0.0f}).key(RightLeg, t, {shin[other], 0.0f, 0.0f});
    }
    return clip;
}

// The right foot off its pedal and down beside the bicycle.
std::shared_ptr<AnimationClip> footDown() {
    // Only the right leg is keyed, so the clip says nothing about the rest of the body.
    auto clip = std::make_shared<AnimationClip>("footDown", 1.0f, true);
    clip->key(RightUpperLeg, 0.0f, {-15.0f, 0.0f, 18.0f}).key(RightLeg, 0.0f, {10.0f, 0.0f, 0.0f});
    return clip;
}

// `clip` may be null, which makes a state without motion, as the stunts' "Empty" is.
AnimatorState clipState(const char* name, ClipPtr clip, std::vector<AnimatorTransition> transitions = {}) {
    AnimatorState state;
    state.name = name;
    state.motion.clip = std::move(clip);
    state.transitions = std::move(transitions);
    return state;
}

std::shared_ptr<AnimatorController> build() {
    auto c = std::make_shared<AnimatorController>();
    c->floatParameters = {"lean", "moveAlong", "reverseSpeed"};
    c->triggers = {"bunnyHop", "manual", "backflip360", "rightflip180"};

    AnimatorState ride;
    ride.name = "Ride";
    ride.motion.xParameter = "lean";
    ride.motion.yParameter = "moveAlong";
    // One pose at the centre and one at each end of both axes: lean = 1 is the full 25 degree lean
    // to the right, moveAlong = -1 the weight fully back.
    ride.motion.blend = {
        {ridePose("ride", 0.0f, {0.0f, 0.0f, 0.0f}, 25.0f), {0.0f, 0.0f}},
        {ridePose("leanLeft", -25.0f, {-0.05f, 0.0f, 0.0f}, 25.0f), {-1.0f, 0.0f}},
        {ridePose("leanRight", 25.0f, {0.05f, 0.0f, 0.0f}, 25.0f), {1.0f, 0.0f}},
        {ridePose("forward", 0.0f, {0.0f, 0.06f, 0.16f}, 40.0f), {0.0f, 1.0f}},
        {ridePose("back", 0.0f, {0.0f, -0.02f, -0.2f}, 8.0f), {0.0f, -1.0f}},
    };
    AnimatorLayer riding{"Riding", 1.0f, {ride}, {}};

    // Each stunt plays once over the riding pose, then fades back to nothing.
    const AnimatorTransition back{"Empty", "", 1.0f, 0.2f};
    AnimatorLayer stunts{"Stunts", 1.0f, {}, {}};
    stunts.states = {clipState("Empty", nullptr), clipState("BunnyHop", bunnyHop(), {back}),
                     clipState("Manual", manual(), {back}), clipState("Backflip360", backflip(), {back}),
                     clipState("RightFlip180", halfTurn(), {back})};
    // Each row pairs a state's name with a trigger's. They differ in case ("BunnyHop", "bunnyHop")
    // and must match the states above and the trigger list exactly.
    stunts.anyState = {{"BunnyHop", "bunnyHop", 1.0f, 0.1f},
                       {"Manual", "manual", 1.0f, 0.15f},
                       {"Backflip360", "backflip360", 1.0f, 0.15f},
                       {"RightFlip180", "rightflip180", 1.0f, 0.15f}};

    // This layer and the next start at weight 0, so they don't show until their weight is raised.
    AnimatorLayer backPedalling{"BackPedal", 0.0f, {clipState("BackPedal", backPedal())}, {}};
    AnimatorLayer stop{"FootDown", 0.0f, {clipState("FootDown", footDown())}, {}};
    // The order must match the indexes in RiderLayers.
    c->layers = {riding, stunts, backPedalling, stop};
    return c;
}

} // namespace

std::shared_ptr<const AnimatorController> riderAnimatorController() {
    // Built on the first call. The controller is const because all riders share it, so nothing
    // belonging to one rider can be kept in it.
    static const std::shared_ptr<const AnimatorController> controller = build();
    return controller;
}

} // namespace vd
