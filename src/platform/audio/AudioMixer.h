#pragma once
// Mixes every playing source on the main thread, late in each frame, and queues the result on the
// SDL audio device (no callback thread). Without a device (headless runs, CI, a machine with no
// sound) it runs silent: sources still advance by the frame's real time, so they end on time.
#include "platform/core/Engine.h"

#include <cstdint>
#include <vector>

namespace vd {

class AudioMixer : public EngineSystem {
public:
    static constexpr int kSampleRate = 44100; // Hz
    static constexpr int kLatencyFrames = 2048; // samples kept queued ahead (~46 ms)

    // `openDevice` false: silent from the start (headless).
    explicit AudioMixer(bool openDevice);
    ~AudioMixer() override;

    void lateFrame() override;
    bool hasDevice() const { return device_ != 0; }
    // Mixes `count` samples of every playing source into `out` (cleared first), global volume applied.
    static void mix(std::vector<float>& out, int count);

private:
    std::uint32_t device_ = 0; // SDL_AudioDeviceID
    double owed_ = 0.0;        // samples of frame time not yet mixed
    std::vector<float> buffer_;
};

} // namespace vd
