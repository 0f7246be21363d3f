// Per-frame costs of the presentation layer that also run headless: mixing the sound of a busy
// scene and finding what a touch lands on in a full menu.
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/GeneratedClips.h"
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

// A 1/60 s frame of sound (735 samples) from 8 playing sources at odd pitches.
void BM_MixEightSourcesOneFrame(benchmark::State& state) {
    vd::Engine engine;
    emptyScene(engine);
    const vd::AudioClipPtr clips[] = {vd::GeneratedClips::wind(), vd::GeneratedClips::pedalling(), vd::GeneratedClips::skid()};
    for (int i = 0; i < 8; ++i) {
        auto& source = vd::createGameObject("Speaker").addComponent<vd::AudioSource>();
        source.clip = clips[i % 3];
        source.loop = true;
        source.pitch = 0.8f + 0.07f * static_cast<float>(i);
        source.play();
    }
    std::vector<float> out;
    for (auto _ : state) {
        vd::AudioMixer::mix(out, vd::AudioMixer::kSampleRate / 60);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_MixEightSourcesOneFrame)->Unit(benchmark::kMicrosecond);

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
