#pragma once
// Where sounds are heard from and how loud. The global volume (0..1) is applied over the world's
// sounds and the music: the pause menu and the sound switch set it. The interface's own sounds
// (clicks, popups, jingles) answer only to the sound switch, so a paused race's menu still clicks.
// The player's effects and music volumes scale their bus under these. The ear sits where the
// camera is, so sounds are placed by where they happen relative to the view.
#include <glm/vec3.hpp>

namespace vd {

enum class AudioBus { Effects, Music, Interface };

class AudioListener {
public:
    static float volume() { return volume_; }
    static void setVolume(float volume) { volume_ = clamp01(volume); }
    // The player's sound switch: off mutes everything, on gives the global volume back.
    static void setSoundOn(bool on) {
        soundOn_ = on;
        volume_ = on ? 1.0f : 0.0f;
    }
    static bool soundOn() { return soundOn_; }

    // The player's volumes: music, and effects (the interface's sounds with them).
    static float busVolume(AudioBus bus) { return bus == AudioBus::Music ? music_ : effects_; }
    static void setBusVolume(AudioBus bus, float volume) { (bus == AudioBus::Music ? music_ : effects_) = clamp01(volume); }
    // What a sound on `bus` is scaled by.
    static float gain(AudioBus bus) { return (bus == AudioBus::Interface ? (soundOn_ ? 1.0f : 0.0f) : volume_) * busVolume(bus); }

    static glm::vec3 position() { return position_; }
    static glm::vec3 right() { return right_; } // unit, the ear's right in world space
    static void setPose(glm::vec3 position, glm::vec3 right) {
        position_ = position;
        right_ = right;
    }

private:
    static float clamp01(float v) { return v < 0.0f ? 0.0f : v > 1.0f ? 1.0f : v; }
    static inline float volume_ = 1.0f;
    static inline bool soundOn_ = true;
    static inline float effects_ = 1.0f, music_ = 1.0f;
    static inline glm::vec3 position_{0.0f};
    static inline glm::vec3 right_{1.0f, 0.0f, 0.0f};
};

} // namespace vd
