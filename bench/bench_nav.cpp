// Building the navigation mesh of a level-sized course: the shared 200 m square of rolling ground
// (20,000 triangles) with 64 posts and 8 long walls standing on it, at the game's cell size
// (0.6 m) and at finer ones (0.5 m, 0.3 m) for comparison; a race level's size; one path query;
// every shipped race level.
#include "BenchGround.h"
#include "platform/core/BuildSettings.h"
#include "platform/nav/NavMesh.h"
#include "scenes/LevelBuilder.h"
#include "scenes/LevelFile.h"

#include <benchmark/benchmark.h>
#include <glm/gtc/matrix_transform.hpp>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

namespace {

vd::NavGeometry course() {
    vd::NavGeometry g;
    g.addTriangles(*vd::bench::rollingGround(), glm::mat4(1.0f));
    for (int i = 0; i < 64; ++i) {
        const float x = -84.0f + 24.0f * static_cast<float>(i % 8), z = -84.0f + 24.0f * static_cast<float>(i / 8);
        g.addBox(glm::translate(glm::mat4(1.0f), {x, 1.0f, z}), {0.5f, 1.0f, 0.5f});
    }
    for (int i = 0; i < 8; ++i)
        g.addBox(glm::translate(glm::mat4(1.0f), {-70.0f + 20.0f * static_cast<float>(i), 1.0f, 0.0f}),
                 {0.3f, 1.0f, 30.0f});
    return g;
}

void BM_NavMeshBuildLevel(benchmark::State& state) {
    const vd::NavGeometry geometry = course();
    vd::NavBuildSettings settings;
    settings.cellSize = static_cast<float>(state.range(0)) / 100.0f;
    settings.maxCells = 0.0f; // this cell size, however large the level
    int polygons = 0;
    for (auto _ : state) {
        std::string error;
        auto mesh = vd::NavMesh::build(geometry, settings, error);
        if (!mesh) state.SkipWithError(error.c_str());
        else polygons = mesh->polygonCount();
    }
    state.counters["polygons"] = polygons;
}
BENCHMARK(BM_NavMeshBuildLevel)->Arg(60)->Arg(50)->Arg(30)->ArgName("cell_cm")->Unit(benchmark::kMillisecond);

// A race level's size: 175 m × 440 m of grass with a winding dirt track and walls, at the game's
// settings (the grid budget coarsens the cells to about 0.83 m).
void BM_NavMeshBuildRaceLevel(benchmark::State& state) {
    vd::NavGeometry g;
    g.addBox(glm::translate(glm::mat4(1.0f), {7.5f, -0.5f, 140.0f}), {87.5f, 0.5f, 220.0f});
    for (int i = 0; i < 12; ++i) {
        const glm::mat4 at = glm::rotate(glm::translate(glm::mat4(1.0f), {15.0f * std::sin(0.5f * static_cast<float>(i)), 0.0f, 35.0f * static_cast<float>(i)}),
                                         0.2f * std::cos(0.5f * static_cast<float>(i)), glm::vec3(0, 1, 0));
        g.addBox(at * glm::translate(glm::mat4(1.0f), {0.0f, 0.02f, 0.0f}), {4.0f, 0.25f, 18.0f});
        g.addBox(at * glm::translate(glm::mat4(1.0f), {6.0f, 1.0f, 0.0f}), {0.3f, 1.0f, 10.0f});
    }
    double cell = 0.0;
    for (auto _ : state) {
        std::string error;
        auto mesh = vd::NavMesh::build(g, {}, error);
        if (!mesh) state.SkipWithError(error.c_str());
        else cell = mesh->cellSize();
    }
    state.counters["cell_m"] = cell;
}
BENCHMARK(BM_NavMeshBuildRaceLevel)->Unit(benchmark::kMillisecond);

void BM_NavMeshPathAcrossLevel(benchmark::State& state) {
    std::string error;
    const auto mesh = vd::NavMesh::build(course(), {}, error);
    std::vector<glm::vec3> corners;
    const glm::vec3 extents{1.0f, 2.0f, 1.0f};
    for (auto _ : state) {
        mesh->findPath({-95.0f, 0.3f, -20.0f}, extents, {95.0f, 0.3f, 20.0f}, extents, corners);
        benchmark::DoNotOptimize(corners.data());
    }
    state.counters["corners"] = static_cast<double>(corners.size());
}
BENCHMARK(BM_NavMeshPathAcrossLevel)->Unit(benchmark::kMicrosecond);

} // namespace

// Each shipped race level's mesh, from its level file, as the level builds it when it is played.
void BM_NavMeshBuildShippedRaceLevel(benchmark::State& state) {
    char name[32];
    std::snprintf(name, sizeof name, "/levels/race-%02d.json", static_cast<int>(state.range(0)));
    std::string error;
    const std::optional<vd::LevelData> level = vd::loadLevelFile(vd::BuildSettings::assetDir() + name, error);
    if (!level) {
        state.SkipWithError(error.c_str());
        return;
    }
    const vd::NavGeometry geometry = vd::levelNavGeometry(*level);
    int polygons = 0;
    double cell = 0.0;
    for (auto _ : state) {
        auto mesh = vd::NavMesh::build(geometry, {}, error);
        if (!mesh) {
            state.SkipWithError(error.c_str());
            return;
        }
        polygons = mesh->polygonCount();
        cell = mesh->cellSize();
    }
    state.counters["polygons"] = polygons;
    state.counters["triangles"] = static_cast<double>(geometry.triangleCount());
    state.counters["cell_m"] = cell;
}
BENCHMARK(BM_NavMeshBuildShippedRaceLevel)->DenseRange(1, 30)->ArgName("race")->Unit(benchmark::kMillisecond);
