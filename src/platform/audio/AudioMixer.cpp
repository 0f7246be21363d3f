/*
 * Converts real frame time into owed samples, then mixes that many from the enabled sources into
 * SDL's queue. With no device the sources advance by the same count unmixed, so playback state
 * moves on either way.
 */
#include "platform/audio/AudioMixer.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/EnabledSet.h"

#include <SDL.h>
#include <algorithm>

namespace vd {

AudioMixer::AudioMixer(bool openDevice) {
    if (!openDevice) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::info("No audio (", SDL_GetError(), "); the game runs silent");
        return;
    }
    // No callback is set, which lets SDL_QueueAudio feed the device; allowing no format changes
    // keeps the queue in mono floats at kSampleRate, as the size arithmetic in lateFrame expects.
    SDL_AudioSpec want{}, have{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 512;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        Log::info("No audio device (", SDL_GetError(), "); the game runs silent");
        // Balances the init here, since the destructor returns early when device_ is 0.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // SDL opens devices paused.
    SDL_PauseAudioDevice(device_, 0);
}

AudioMixer::~AudioMixer() {
    if (!device_) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioMixer::mix(std::vector<float>& out, int count) {
    out.assign(static_cast<std::size_t>(count), 0.0f);
    const float gain = AudioListener::volume();
    for (AudioSource* source : EnabledSet<AudioSource>::snapshot())
        if (source->isActiveAndEnabled()) source->mixInto(out.data(), count, kSampleRate, gain);
    // Overlapping sources can add up beyond full scale.
    for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
}

void AudioMixer::lateFrame() {
    owed_ += static_cast<double>(Time::unscaledDeltaTime()) * kSampleRate;
    auto count = static_cast<int>(owed_);
    if (device_) {
        // Keep the device fed: top up to the latency target after a slow frame, hold back when
        // enough is queued.
        const auto queued = static_cast<int>(SDL_GetQueuedAudioSize(device_) / sizeof(float));
        // With 500 samples queued the bounds are 1548 and 3596, so a frame of 735 is raised to
        // 1548; with 5000 queued both are 0 and nothing is mixed.
        count = std::clamp(count, std::max(0, kLatencyFrames - queued), std::max(0, 2 * kLatencyFrames - queued));
    }
    // Held-back samples and fractions stay owed, while a top-up beyond the debt leaves zero, not a
    // negative balance.
    owed_ = std::max(0.0, owed_ - count);
    if (count <= 0) return;
    if (!device_) {
        // Nobody hears a silent run: the sources only move on (and none disables itself doing so).
        for (AudioSource* source : EnabledSet<AudioSource>::members())
            if (source->isActiveAndEnabled()) source->advance(count, kSampleRate);
        return;
    }
    mix(buffer_, count);
    SDL_QueueAudio(device_, buffer_.data(), static_cast<Uint32>(buffer_.size() * sizeof(float)));
}

} // namespace vd
