// Cost of the frame loop with many live objects, and of delayed calls.
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <benchmark/benchmark.h>

namespace {

class Spinner : public vd::Component {
public:
    float angle = 0.0f; // degrees
    int steps = 0;

protected:
    void update() override { angle += 1.0f; }
    void fixedUpdate() override { ++steps; }
};

class Caller : public vd::Component {};

void registerEmptyScene(vd::Engine& engine) {
    engine.scenes().registerScene("Bench", [](vd::Scene&) {});
    engine.scenes().loadSceneNow("Bench");
}

// One 1/60 s frame with 10,000 objects, each with frame and physics-step hooks.
void BM_FrameWith10kObjects(benchmark::State& state) {
    vd::Engine engine;
    registerEmptyScene(engine);
    for (int i = 0; i < 10000; ++i) vd::createGameObject("obj").addComponent<Spinner>();
    engine.runFrame(1.0f / 60.0f);
    for (auto _ : state) engine.runFrame(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameWith10kObjects)->Unit(benchmark::kMicrosecond);

// Scheduling 10,000 delayed calls and firing them all in one frame.
void BM_Schedule10kDelayedCalls(benchmark::State& state) {
    vd::Engine engine;
    registerEmptyScene(engine);
    Caller& caller = vd::createGameObject("caller").addComponent<Caller>();
    int fired = 0;
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) caller.invoke([&fired] { ++fired; }, 0.01f * static_cast<float>(i % 7));
        engine.runFrame(0.1f);
    }
    benchmark::DoNotOptimize(fired);
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Schedule10kDelayedCalls)->Unit(benchmark::kMicrosecond);

} // namespace
