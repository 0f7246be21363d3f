/*
 * Once a frame, lateFrame turns the real time gone into a number of stereo frames, then either
 * mixes that many into buffer_ for the device queue or the sink, or only moves the playing
 * positions on. The constructor settles the route: a device that cannot be opened turns the output
 * to Silent, so later frames need no error path for it. Time not yet mixed is carried in owed_,
 * and with a device ahead_ adjusts the count by what is still queued.
 */
#include "platform/audio/AudioMixer.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/Music.h"
#include "platform/audio/SoundCues.h"
#include "platform/audio/SoundEmitter.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Report.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/EnabledSet.h"

#include <SDL.h>
#include <algorithm>
#include <nlohmann/json.hpp>

namespace vd {
namespace {

std::string formatName(SDL_AudioFormat format) {
    switch (format) {
    case AUDIO_F32SYS: return "32-bit float";
    case AUDIO_S16SYS: return "16-bit signed";
    case AUDIO_S32SYS: return "32-bit signed";
    case AUDIO_U8: return "8-bit unsigned";
    default: return "format " + std::to_string(format);
    }
}

} // namespace

AudioMixer::AudioMixer(AudioOutput output, Sink sink) : output_(output), sink_(std::move(sink)) {
    if (output_ == AudioOutput::Device) openDevice();
    current_ = this;
    // The section captures no mixer and looks up current_ when it runs, so it may outlive this
    // object; with no mixer alive it reports null.
    Report::addSection("audio", [](nlohmann::json& out) {
        const AudioMixer* mixer = current_;
        if (!mixer) {
            out = nullptr;
            return;
        }
        // Indexed by the enum's value, so the order must match AudioOutput.
        static constexpr const char* kOutputs[] = {"silent", "device", "capture"};
        out = {{"output", kOutputs[static_cast<int>(mixer->output_)]},
               {"device", mixer->format_},
               {"underruns", mixer->underruns_},
               {"kept_ahead_ms", mixer->ahead_.target() * 1000 / kSampleRate},
               {"limiter_gain", mixer->limiter_.lowestGain()}};
    });
}

void AudioMixer::openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::info("No audio (", SDL_GetError(), "); the game runs silent");
        output_ = AudioOutput::Silent;
        return;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = kChannels;
    want.samples = 512;
    // No changes allowed: SDL converts to whatever the hardware takes, so the mix stays as made.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        Log::info("No audio device (", SDL_GetError(), "); the game runs silent");
        // Undoes the init above here, because the destructor returns early when device_ is 0.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        output_ = AudioOutput::Silent;
        return;
    }
    format_ = std::to_string(have.freq) + " Hz, " + formatName(have.format) + ", " + std::to_string(have.channels) + " channels, " +
              std::to_string(have.samples) + "-frame buffer";
    Log::info("Audio: ", SDL_GetCurrentAudioDriver(), " device at ", format_);
    // SDL opens a device paused; this starts it playing whatever gets queued.
    SDL_PauseAudioDevice(device_, 0);
}

AudioMixer::~AudioMixer() {
    // A mixer made later may have taken current_ over, and its report must survive this one's end.
    if (current_ == this) current_ = nullptr;
    if (underruns_ > 0) Log::info("Audio: the device ran dry ", underruns_, " times");
    if (!device_) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioMixer::followCamera() const {
    // Without a main camera the listener keeps the pose it had.
    if (const Camera* camera = Camera::main()) AudioListener::setPose(camera->transform().position(), camera->transform().right());
}

void AudioMixer::mix(std::vector<float>& stereo, int frames) {
    stereo.assign(static_cast<std::size_t>(frames) * kChannels, 0.0f);
    // Walks a snapshot, since an emitter may disable itself while being mixed and so change the
    // set.
    for (SoundEmitter* emitter : EnabledSet<SoundEmitter>::snapshot())
        if (emitter->isActiveAndEnabled()) emitter->mixInto(stereo.data(), frames, kSampleRate);
    SoundCues::mixInto(stereo.data(), frames, kSampleRate);
    Music::mixInto(stereo.data(), frames, kSampleRate);
    // Must come last: the limiter has to see the sum of emitters, cues and music.
    limiter_.process(stereo.data(), frames);
}

void AudioMixer::advanceSilently(int frames) {
    // Nobody hears a silent run: everything only moves on (and nothing disables itself doing so).
    for (SoundEmitter* emitter : EnabledSet<SoundEmitter>::members())
        if (emitter->isActiveAndEnabled()) emitter->advance(frames, kSampleRate);
    SoundCues::advance(frames, kSampleRate);
    Music::advance(frames, kSampleRate);
}

void AudioMixer::lateFrame() {
    // The cast below drops the fraction, which stays in owed_: a frame of 1/144 s owes 306.25, so
    // without a device 306 are mixed and 0.25 waits for the next frame.
    owed_ += static_cast<double>(Time::unscaledDeltaTime()) * kSampleRate;
    auto count = static_cast<int>(owed_);
    if (device_) {
        // Keep the device fed: top up to the latency target after a slow frame, hold back when
        // enough is queued.
        const auto queued = static_cast<int>(SDL_GetQueuedAudioSize(device_) / (sizeof(float) * kChannels));
        const double now = Time::realtimeSinceStartup();
        // lastFed_ is negative until the first block, so the empty queue at the start does not
        // count as an underrun.
        if (queued == 0 && lastFed_ >= 0.0) {
            // Comes before framesToMix so that the longer target already applies to this block:
            // 2048 grows to 3072, and outside a scene switch an empty queue with 735 owed gets
            // 3072 frames.
            ahead_.ranDry(now);
            // Counting goes on past the logging limit; the destructor logs the total.
            if (++underruns_ <= kUnderrunsLogged)
                Log::info("Audio: the device ran dry ", (now - lastFed_) * 1000.0, " ms after its last block; it is now kept ",
                          ahead_.target() * 1000 / kSampleRate, " ms ahead");
        }
        count = ahead_.framesToMix(owed_, queued, SceneManager::get().switchPending(), now);
    }
    // A top-up can mix more than was owed; the excess is forgotten instead of becoming a debt.
    // When the device is held back, count is 0 and the owed time stays.
    owed_ = std::max(0.0, owed_ - count);
    if (count <= 0) return;
    if (output_ == AudioOutput::Silent) {
        advanceSilently(count);
        return;
    }
    followCamera();
    mix(buffer_, count);
    if (device_) {
        if (SDL_QueueAudio(device_, buffer_.data(), static_cast<Uint32>(buffer_.size() * sizeof(float))) != 0)
            Log::warning("Audio: could not queue a block (", SDL_GetError(), ")");
        lastFed_ = Time::realtimeSinceStartup();
    } else if (sink_) {
        sink_(buffer_.data(), count);
    }
}

} // namespace vd
