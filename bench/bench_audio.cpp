// The sound's cost a 1/60 s frame (735 stereo frames), on the main thread where the mixer runs:
// a race's worth of it together (the environment's music, three bicycles' riding sounds and
// pedalling loops, a skid and the cues of a busy moment) and, for comparison, plain clips.
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/GeneratedClips.h"
#include "platform/audio/Music.h"
#include "platform/audio/RideSynth.h"
#include "platform/audio/SoundCues.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "scenes/music/GameMusic.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kFrameSamples = vd::AudioMixer::kSampleRate / 60;

void emptyScene(vd::Engine& engine) {
    engine.scenes().registerScene("Bench", [](vd::Scene&) {});
    engine.scenes().loadSceneNow("Bench");
}

vd::AudioSource& loop(const vd::AudioClipPtr& clip, float pitch) {
    auto& source = vd::createGameObject("Speaker").addComponent<vd::AudioSource>();
    source.clip = clip;
    source.loop = true;
    source.pitch = pitch;
    source.play();
    return source;
}

// 8 playing sources at odd pitches.
void BM_MixEightSourcesOneFrame(benchmark::State& state) {
    vd::Engine engine;
    emptyScene(engine);
    const vd::AudioClipPtr clips[] = {vd::GeneratedClips::wind(), vd::GeneratedClips::pedalling(), vd::GeneratedClips::skid()};
    for (int i = 0; i < 8; ++i) loop(clips[i % 3], 0.8f + 0.07f * static_cast<float>(i));
    vd::AudioMixer mixer(vd::AudioOutput::Capture);
    std::vector<float> out;
    for (auto _ : state) {
        mixer.mix(out, kFrameSamples);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_MixEightSourcesOneFrame)->Unit(benchmark::kMicrosecond);

// A race at its loudest: every sound the game makes at once. The music moves on through its
// sections as the iterations go, so the figure is an average over the song.
void BM_MixRaceOneFrame(benchmark::State& state) {
    vd::Engine engine;
    emptyScene(engine);
    vd::Music::stop();
    vd::Music::play(vd::music::environmentTheme(1));
    for (int rider = 0; rider < 3; ++rider) { // the player and two AI riders, pedalling on dirt
        auto& ride = vd::createGameObject("Rider").addComponent<vd::RideSynth>();
        ride.state = {3.5f + rider, 7.0f + rider, rider == 0 ? 0.0f : 1.0f, true, vd::TyreSurface::Stone};
        ride.spatial = true;
        loop(vd::GeneratedClips::pedalling(), 1.2f).spatial = true;
    }
    loop(vd::GeneratedClips::skid(), 1.0f);
    vd::AudioMixer mixer(vd::AudioOutput::Capture);
    std::vector<float> out;
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 30 == 0) { // a coin, a gate and a landing twice a second
            vd::SoundCues::play(vd::SoundCue::Gate);
            vd::SoundCues::play(vd::SoundCue::HealthKit);
            vd::SoundCues::playAt(vd::SoundCue::Landing, {2, 0, 5});
        }
        mixer.mix(out, kFrameSamples);
        benchmark::DoNotOptimize(out.data());
    }
    vd::SoundCues::stopAll();
    vd::Music::stop();
}
BENCHMARK(BM_MixRaceOneFrame)->Unit(benchmark::kMicrosecond);

// The music alone, the menu's theme.
void BM_MixMenuMusicOneFrame(benchmark::State& state) {
    vd::Engine engine;
    emptyScene(engine);
    vd::Music::stop();
    vd::Music::play(vd::music::menuTheme());
    vd::AudioMixer mixer(vd::AudioOutput::Capture);
    std::vector<float> out;
    for (auto _ : state) {
        mixer.mix(out, kFrameSamples);
        benchmark::DoNotOptimize(out.data());
    }
    vd::Music::stop();
}
BENCHMARK(BM_MixMenuMusicOneFrame)->Unit(benchmark::kMicrosecond);

} // namespace
