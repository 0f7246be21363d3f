// One fixed step of the physics world with three bicycles riding on a level mesh of 20,000
// triangles: their pedals, bicycle logic and wheel rays, the world step and (in the first) the
// riders' posing, run as one 0.02 s frame.
#include "bicycle/BicycleTemplates.h"
#include "bicycle/controlHub.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PrimitiveColliders.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

namespace {

constexpr float kStep = 0.02f; // s: one fixed step a frame

// A 200 m square of gently rolling ground, 100 × 100 quads (20,000 triangles).
std::shared_ptr<vd::TriangleMesh> rollingGround() {
    constexpr int kQuads = 100;
    constexpr float kSize = 200.0f; // m
    auto mesh = std::make_shared<vd::TriangleMesh>();
    for (int z = 0; z <= kQuads; ++z)
        for (int x = 0; x <= kQuads; ++x) {
            const float px = kSize * (static_cast<float>(x) / kQuads - 0.5f);
            const float pz = kSize * (static_cast<float>(z) / kQuads - 0.5f);
            mesh->vertices.push_back({px, 0.3f * std::sin(px * 0.1f) * std::cos(pz * 0.13f), pz});
        }
    const auto at = [](int x, int z) { return static_cast<std::uint32_t>(z * (kQuads + 1) + x); };
    for (int z = 0; z < kQuads; ++z)
        for (int x = 0; x < kQuads; ++x)
            mesh->indices.insert(mesh->indices.end(),
                                 {at(x, z), at(x, z + 1), at(x + 1, z + 1), at(x, z), at(x + 1, z + 1), at(x + 1, z)});
    return mesh;
}

// `posing` false: the riders hold still (their animators off), leaving the physics step alone.
void runThreeBicycles(benchmark::State& state, bool posing) {
    vd::Engine engine;
    engine.addSystem<vd::PhysicsWorld>();
    engine.scenes().registerScene("Bench", [](vd::Scene& scene) {
        scene.createObject("Level").addComponent<vd::MeshCollider>().setSharedMesh(rollingGround());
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
