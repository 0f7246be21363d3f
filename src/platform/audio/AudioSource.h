#pragma once
// Plays a clip: once or looping, with a volume and a pitch (speed; 2 plays an octave up and twice
// as fast). The mixer advances playing sources in real time, so a paused game's sounds still end.
// A disabled source stops.
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace vd {

class AudioSource : public Component {
public:
    AudioClipPtr clip;
    float volume = 1.0f; // 0..1
    float pitch = 1.0f;  // playback speed
    bool loop = false;
    bool playOnAwake = false; // plays whenever the source is enabled
    bool mute = false;

    void play();        // from the start
    void stop();
    bool isPlaying() const { return playing_; }
    float time() const; // s into the clip

    // Adds this source's next `count` samples at `rate` Hz into `out`, scaled by `gain`, and
    // moves on (the mixer).
    void mixInto(float* out, int count, int rate, float gain);
    // Moves on by `count` samples at `rate` Hz without mixing them (a silent mixer).
    void advance(int count, int rate);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    double cursorStep(int rate) const; // clip samples per output sample
    double cursor_ = 0.0; // position in the clip, in clip samples
    bool playing_ = false;
};

} // namespace vd
