// The AI riders' share of a race step: three bicycles on the shared 200 m level mesh, two of them
// ridden by Kovo_AICarController round a ring of waypoints 120 m across (path finder, six rays,
// hub, recovery) and the third pedalled round in a circle, against the same three all pedalled
// round in circles. Riders' poses are off in both, leaving physics and AI alone; one 0.02 s
// frame with one fixed step.
#include "BenchGround.h"
#include "ai/AIRiderSetup.h"
#include "bicycle/BicycleTemplates.h"
#include "bicycle/controlHub.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/nav/NavMeshCache.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PrimitiveColliders.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

constexpr float kStep = 0.02f; // s

void buildRace(vd::Scene& scene, bool aiRiders) {
    vd::GameObject& level = scene.createObject("Level");
    vd::GameObject& ground = scene.createObject("Ground", &level.transform());
    ground.setLayer(vd::kTrackSurfaceLayer);
    ground.addComponent<vd::MeshCollider>().setSharedMesh(vd::bench::rollingGround());
    level.addComponent<vd::NavMeshSurface>().cacheKey = "bench-level";
    vd::GameObject& route = scene.createObject("Route");
    for (int i = 0; i < 8; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 8.0f;
        scene.createObject("Waypoint", &route.transform()).transform().setPosition({60.0f * std::sin(a), 0.0f, 60.0f * std::cos(a)});
    }
    auto& container = route.addComponent<vd::CarKitWaypointContainer>();
    const auto& setups = vd::aiBicycles();
    for (std::size_t i = 0; i < setups.size(); ++i) {
        const vd::Template bicycle = vd::bicycleTemplate(setups[i], true);
        vd::GameObject& bike = vd::instantiate(bicycle, {6.0f * static_cast<float>(i) - 6.0f, 0.6f, 60.0f},
                                               vd::quatFromEuler({0, 90, 0}));
        if (!aiRiders || i == 0) {
            auto* hub = bike.getComponent<vd::controlHub>();
            hub->Vertical = 0.8f;
            hub->Horizontal = 0.3f; // circling, so that it stays on the level
            continue;
        }
        vd::Kovo_AICarController& ai = vd::equipAIRider(bike);
        ai.waypointsContainer = &container;
        ai.setEnabled(true);
    }
}

void runRace(benchmark::State& state, bool aiRiders) {
    vd::Engine engine;
    engine.addSystem<vd::PhysicsWorld>();
    engine.scenes().registerScene("Bench", [aiRiders](vd::Scene& scene) { buildRace(scene, aiRiders); });
    engine.scenes().loadSceneNow("Bench");
    for (vd::Animator* animator : vd::GameObject::findObjectsOfType<vd::Animator>()) animator->setEnabled(false);
    for (int i = 0; i < 100; ++i) engine.runFrame(kStep); // the mesh baked, riders settled and rolling
    for (auto _ : state) engine.runFrame(kStep);
    state.SetItemsProcessed(state.iterations());
    // Proof that the riders rode: the waypoints they passed over the whole run.
    int passed = 0;
    for (const auto* ai : vd::GameObject::findObjectsOfType<vd::Kovo_AICarController>())
        if (ai->enabled()) passed += ai->totalWaypointPassed;
    state.counters["waypoints_passed"] = passed;
    vd::NavMeshCache::clear();
}

void BM_RaceStepTwoAIRiders(benchmark::State& state) { runRace(state, true); }
BENCHMARK(BM_RaceStepTwoAIRiders)->Unit(benchmark::kMicrosecond);

void BM_RaceStepNoAI(benchmark::State& state) { runRace(state, false); }
BENCHMARK(BM_RaceStepNoAI)->Unit(benchmark::kMicrosecond);

// The controllers' own work, apart from the physics they steer: the two riders of the race
// above, caught mid-ride, each given one physics step of navigation (path finder included),
// rays, hub and recovery while the world stands still.
struct StepAccess : vd::Kovo_AICarController {
    using vd::Kovo_AICarController::fixedUpdate;
};

void BM_AIRiderStepsOfTwoRiders(benchmark::State& state) {
    vd::Engine engine;
    engine.addSystem<vd::PhysicsWorld>();
    engine.scenes().registerScene("Bench", [](vd::Scene& scene) { buildRace(scene, true); });
    engine.scenes().loadSceneNow("Bench");
    for (int i = 0; i < 300; ++i) engine.runFrame(kStep); // well into the ring
    const auto riders = vd::GameObject::findObjectsOfType<vd::Kovo_AICarController>();
    void (vd::Kovo_AICarController::*step)() = &StepAccess::fixedUpdate;
    for (auto _ : state)
        for (vd::Kovo_AICarController* rider : riders) {
            rider->navigator->refresh();
            (rider->*step)();
        }
    state.counters["riders"] = static_cast<double>(riders.size());
    vd::NavMeshCache::clear();
}
BENCHMARK(BM_AIRiderStepsOfTwoRiders)->Unit(benchmark::kMicrosecond);

} // namespace
