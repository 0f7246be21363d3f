// Cost of posing one rider a frame (riding blend, stunt layer, limb goals, look-at), and of
// rebuilding a full ring of skid-mark strips.
#include "bicycle/RiderAnimations.h"
#include "bicycle/RiderSkeleton.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/services/SkidmarkStrips.h"

#include <benchmark/benchmark.h>

namespace {

// Hands on grips, feet on pedals, eyes ahead: the goals a riding rider sets every frame.
class RidingGoals : public vd::Component, public vd::AnimatorIKReceiver {
public:
    // Needs an Animator on the same object; BM_RiderPoseFrame adds it before this component.
    void onAnimatorIK(int) override {
        vd::Animator& a = *gameObject().getComponent<vd::Animator>();
        // Points in the rider's own space, turned into world space below. The index is cast
        // straight to AvatarIKGoal, so the order must follow that enum, and there must be at least
        // kIKGoalCount entries.
        const glm::vec3 targets[] = {{-0.15f, -0.4f, 0.25f}, {0.15f, -0.7f, 0.0f}, {-0.3f, 0.25f, 0.5f}, {0.3f, 0.25f, 0.5f}};
        for (int g = 0; g < vd::kIKGoalCount; ++g) {
            const auto goal = static_cast<vd::AvatarIKGoal>(g);
            a.setIKPosition(goal, transform().transformPoint(targets[g]));
            a.setIKRotation(goal, transform().rotation());
            a.setIKPositionWeight(goal, 1.0f);
            a.setIKRotationWeight(goal, 1.0f);
        }
        a.setLookAtPosition(transform().transformPoint({0.0f, 1.2f, 6.0f}));
        a.setLookAtWeight(0.35f);
    }
};

void openScene(vd::Engine& engine) {
    engine.scenes().registerScene("Bench", [](vd::Scene&) {});
    engine.scenes().loadSceneNow("Bench");
}

void BM_RiderPoseFrame(benchmark::State& state) {
    vd::Engine engine;
    openScene(engine);
    vd::GameObject& rider = vd::createGameObject("char_anim");
    vd::buildRiderSkeleton(rider);
    auto& animator = rider.addComponent<vd::Animator>();
    animator.controller = vd::riderAnimatorController();
    animator.avatar = vd::riderAvatar();
    rider.addComponent<RidingGoals>();
    animator.setLayerWeight(vd::RiderLayers::FootDown, 0.5f);
    float lean = 0.0f;
    for (auto _ : state) {
        // A sawtooth: lean climbs by 0.01 a round to just past 1, then jumps back to -1, so
        // successive rounds pose the rider differently. moveAlong follows at half the value,
        // within about -0.5 to 0.5.
        lean = lean > 1.0f ? -1.0f : lean + 0.01f;
        animator.setFloat("lean", lean);
        animator.setFloat("moveAlong", 0.5f * lean);
        // Called directly instead of through runFrame, so the engine's frame loop stays out of the
        // timing.
        animator.evaluate(1.0f / 60.0f);
    }
    benchmark::DoNotOptimize(rider.transform().find(vd::RiderBones::LeftHand)->position());
}
BENCHMARK(BM_RiderPoseFrame)->Unit(benchmark::kMicrosecond);

void BM_SkidStripsFullRingRebuild(benchmark::State& state) {
    vd::Engine engine;
    openScene(engine);
    auto& strips = vd::createGameObject("Skidmarks").addComponent<vd::SkidmarkStrips>();
    int last = -1;
    float z = 0.0f;
    // Lays maxSections marks before timing starts, so the first timed rebuild already has a full
    // ring. Each call hands back the index that the next one passes in as its predecessor; -1
    // starts the chain.
    for (int i = 0; i < strips.maxSections; ++i) last = strips.addSkidMark({0.0f, 0.0f, z += 0.1f}, {0, 1, 0}, 0.9f, last);
    for (auto _ : state) {
        last = strips.addSkidMark({0.0f, 0.0f, z += 0.1f}, {0, 1, 0}, 0.9f, last);
        strips.rebuild();
    }
    // Counts sections, not rebuilds, so the reported rate is sections per second.
    state.SetItemsProcessed(state.iterations() * strips.maxSections);
}
BENCHMARK(BM_SkidStripsFullRingRebuild)->Unit(benchmark::kMicrosecond);

} // namespace
