// Per-frame costs of the presentation layer that also run headless: finding what a touch lands on
// in a full menu (the sound's are in bench_audio.cpp).
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiLayout.h"

#include <benchmark/benchmark.h>

namespace {

void emptyScene(vd::Engine& engine) {
    engine.scenes().registerScene("Bench", [](vd::Scene&) {});
    engine.scenes().loadSceneNow("Bench");
}

// Hit-testing a touch in a menu of 200 buttons with labels (a level grid on a panel).
void BM_UiHitTest200Buttons(benchmark::State& state) {
    vd::Engine engine;
    emptyScene(engine);
    vd::Transform& canvas = vd::ui::canvas("Canvas").transform();
    vd::Image& panel = vd::ui::image(canvas, "Panel", vd::UiPlace::fill(), vd::ui::kPanel);
    for (int i = 0; i < 200; ++i)
        vd::ui::button(panel.transform(), "Level" + std::to_string(i),
                       {{0, 1}, {50, 30}, {40.0f + 60.0f * static_cast<float>(i % 20), -40.0f - 40.0f * static_cast<float>(i / 20)}},
                       std::to_string(i + 1));
    for (auto _ : state) benchmark::DoNotOptimize(vd::UiLayout::hitTest({700, 500}));
}
BENCHMARK(BM_UiHitTest200Buttons)->Unit(benchmark::kMicrosecond);

} // namespace
