#pragma once
// Mixes every playing source, the event cues and the music on the main thread, late in each
// frame, through a limiter, and hands the stereo result to its output: the SDL audio device
// (queued, no callback thread), a capture (the offline mix: a file or a test's buffer), or
// nothing (headless without a capture: sources still advance by the frame's real time, so they
// end on time). The ear follows the main camera.
#include "platform/audio/Limiter.h"
#include "platform/audio/QueueTarget.h"
#include "platform/core/Engine.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vd {

enum class AudioOutput { Silent, Device, Capture };

class AudioMixer : public EngineSystem {
public:
    static constexpr int kSampleRate = 44100; // Hz
    static constexpr int kChannels = 2;
    static constexpr int kUnderrunsLogged = 5;

    // Every mixed block, interleaved stereo, as it is made (Capture).
    using Sink = std::function<void(const float* stereo, int frames)>;

    explicit AudioMixer(AudioOutput output, Sink sink = {});
    ~AudioMixer() override;

    void lateFrame() override;
    bool hasDevice() const { return device_ != 0; }
    // Times the device had played all it was given before the next block came.
    int underruns() const { return underruns_; }
    // What the device was opened with, as the log states it ("" without one).
    const std::string& deviceFormat() const { return format_; }

    // Mixes `frames` stereo frames of everything that plays into `stereo` (cleared first).
    void mix(std::vector<float>& stereo, int frames);

private:
    void openDevice();
    void followCamera() const;
    void advanceSilently(int frames);

    AudioOutput output_;
    Sink sink_;
    Limiter limiter_{kSampleRate};
    std::uint32_t device_ = 0; // SDL_AudioDeviceID
    std::string format_;
    double owed_ = 0.0;        // frames of real time not yet mixed
    QueueTarget ahead_;
    double lastFed_ = -1.0;    // s (real time) when the device was last given a block; < 0 never
    int underruns_ = 0;
    std::vector<float> buffer_;
    static inline AudioMixer* current_ = nullptr; // for the run report
};

} // namespace vd
