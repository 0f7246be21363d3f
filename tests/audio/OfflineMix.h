#pragma once
// The mixer with no device, its output kept for measuring: every block the engine's frames mix
// lands in `mix`. Resets the sound switch, the volumes, the cues and the music around each test.
#include "SignalMeasures.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/Music.h"
#include "platform/audio/SoundCues.h"
#include "platform/core/Engine.h"
#include "profile/SoundSettings.h"

namespace vd::test {

class OfflineMix {
public:
    explicit OfflineMix(Engine& engine) {
        reset();
        engine.addSystem<AudioMixer>(AudioOutput::Capture, [this](const float* stereo, int frames) {
            mix.samples.insert(mix.samples.end(), stereo, stereo + 2 * frames);
        });
    }
    ~OfflineMix() { reset(); }
    OfflineMix(const OfflineMix&) = delete;
    OfflineMix& operator=(const OfflineMix&) = delete;

    double seconds() const { return static_cast<double>(mix.frames()) / mix.rate; }

    Stereo mix;

private:
    static void reset() {
        AudioListener::setSoundOn(true);
        SoundSettings::current() = {};
        SoundSettings::current().apply();
        AudioListener::setPose({}, {1, 0, 0});
        SoundCues::stopAll();
        Music::stop();
    }
};

} // namespace vd::test
