#pragma once
// Plays a clip: once or looping, with a volume and a pitch (speed; 2 plays an octave up and twice
// as fast). The mixer advances playing sources in real time, so a paused game's sounds still end.
// A disabled source stops.
#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundEmitter.h"

namespace vd {

class AudioSource : public SoundEmitter {
public:
    AudioClipPtr clip;
    float pitch = 1.0f;  // playback speed
    bool loop = false;
    bool playOnAwake = false; // plays whenever the source is enabled

    void play();        // from the start
    void stop();
    bool isPlaying() const { return playing_; }
    float time() const; // s into the clip

    void advance(int frames, int rate) override;

protected:
    bool render(float* mono, int frames, int rate) override;
    void onEnable() override;
    void onDisable() override;

private:
    double cursorStep(int rate) const; // clip samples per output sample
    double cursor_ = 0.0; // position in the clip, in clip samples
    bool playing_ = false;
};

} // namespace vd
