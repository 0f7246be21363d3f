#pragma once
// The global audio volume (0..1), applied over every source: the pause menu and the sound
// setting set it.
namespace vd {

class AudioListener {
public:
    static float volume() { return volume_; }
    static void setVolume(float volume) { volume_ = volume < 0.0f ? 0.0f : volume > 1.0f ? 1.0f : volume; }

private:
    static inline float volume_ = 1.0f;
};

} // namespace vd
