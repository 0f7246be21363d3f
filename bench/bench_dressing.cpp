// Dressing a level for a drawn scene (Vardune2 in a window): the scatter, the land's relief and
// their meshes, for a few shipped levels in each world; and the relief's height grid alone.
#include "platform/core/BuildSettings.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "scenes/EnvironmentDressing.h"
#include "scenes/LevelFile.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <optional>
#include <string>

namespace {

std::optional<vd::LevelData> shipped(const char* kind, int number) {
    char name[40];
    std::snprintf(name, sizeof name, "/levels/%s-%02d.json", kind, number);
    std::string error;
    return vd::loadLevelFile(vd::BuildSettings::assetDir() + name, error);
}

// state.range(0): the race level, state.range(1): the world.
void BM_DressDrawnRaceLevel(benchmark::State& state) {
    const std::optional<vd::LevelData> level = shipped("race", static_cast<int>(state.range(0)));
    if (!level) return state.SkipWithError("no level");
    vd::Engine engine;
    engine.setRendering(true);
    engine.scenes().registerScene("Empty", [](vd::Scene&) {});
    engine.scenes().loadSceneNow("Empty");
    const vd::EnvironmentLook& look = vd::environmentLook(static_cast<int>(state.range(1)));
    for (auto _ : state) {
        vd::GameObject& root = vd::createGameObject("Level");
        vd::dressLevel(*level, look, &root.transform());
        state.PauseTiming();
        vd::destroy(&root);
        engine.runFrame(1.0f / 60.0f);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DressDrawnRaceLevel)->ArgsProduct({{1, 5, 20}, {1, 2, 3, 4}})->ArgNames({"race", "world"})->Unit(benchmark::kMillisecond);

void BM_TerrainReliefHeights(benchmark::State& state) {
    const std::optional<vd::LevelData> level = shipped("race", static_cast<int>(state.range(0)));
    if (!level) return state.SkipWithError("no level");
    for (auto _ : state) benchmark::DoNotOptimize(vd::reliefFor(*level, vd::World::Valley));
}
BENCHMARK(BM_TerrainReliefHeights)->Arg(1)->Arg(5)->Arg(20)->ArgName("race")->Unit(benchmark::kMillisecond);

} // namespace
