// One fixed step of the physics world with three bicycles riding on a level mesh of 20,000
// triangles: their pedals, bicycle logic and wheel rays, the world step and (in the first) the
// riders' posing, run as one 0.02 s frame.
#include "BenchGround.h"
#include "bicycle/BicycleTemplates.h"
#include "bicycle/controlHub.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PrimitiveColliders.h"

#include <benchmark/benchmark.h>

namespace {

constexpr float kStep = 0.02f; // s: one fixed step a frame

// `posing` false: the riders hold still (their animators off), leaving the physics step alone.
void runThreeBicycles(benchmark::State& state, bool posing) {
    vd::Engine engine;
    engine.addSystem<vd::PhysicsWorld>();
    engine.scenes().registerScene("Bench", [](vd::Scene& scene) {
        scene.createObject("Level").addComponent<vd::MeshCollider>().setSharedMesh(vd::bench::rollingGround());
        const auto& setups = vd::aiBicycles();
        for (std::size_t i = 0; i < setups.size(); ++i) {
            const vd::Template bicycle = vd::bicycleTemplate(setups[i], true);
            vd::GameObject& bike = scene.createObject(bicycle.name);
            bike.transform().setPosition({6.0f * static_cast<float>(i) - 6.0f, 0.6f, -60.0f});
            bicycle.build(bike);
            // Pedalling and weaving gently, as an AI rider would.
            auto* hub = bike.getComponent<vd::controlHub>();
            hub->Vertical = 0.8f;
            hub->Horizontal = 0.1f * static_cast<float>(i) - 0.1f;
        }
    });
    engine.scenes().loadSceneNow("Bench");
    if (!posing)
        for (vd::Animator* animator : vd::GameObject::findObjectsOfType<vd::Animator>()) animator->setEnabled(false);
    for (int i = 0; i < 100; ++i) engine.runFrame(kStep); // settled and rolling
    for (auto _ : state) engine.runFrame(kStep);
    state.SetItemsProcessed(state.iterations());
}

void BM_PhysicsStepThreeBicycles(benchmark::State& state) { runThreeBicycles(state, true); }
BENCHMARK(BM_PhysicsStepThreeBicycles)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepThreeBicyclesRidersStill(benchmark::State& state) { runThreeBicycles(state, false); }
BENCHMARK(BM_PhysicsStepThreeBicyclesRidersStill)->Unit(benchmark::kMicrosecond);

} // namespace
