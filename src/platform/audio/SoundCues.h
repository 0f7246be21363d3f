#pragma once
// The game's short event sounds by name: fire and forget. A cue is not tied to any scene object,
// so a click that loads another scene still sounds to its end. The mixer plays them beside the
// scenes' own sources; one placed in the world is heard from where it happened relative to the
// listener.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"

#include <glm/vec3.hpp>
#include <optional>
#include <vector>

namespace vd {

enum class SoundCue {
    // Menus.
    Click,       // a button or toggle used
    FocusMove,   // the keyboard or gamepad focus moved
    PopupOpen,
    PopupClose,
    Purchase,    // a vehicle or environment bought
    Upgrade,     // a vehicle upgraded
    Reward,      // a reward popup (gold, rank, unlock)
    // Race.
    HealthKit,
    Gate,        // a checkpoint passed
    GateMissed,  // a checkpoint ridden past
    CountdownTick,
    CountdownGo,
    LapBanner,   // a lap done
    LastLap,
    Finish,
    Win,         // the results screen's jingles
    Loss,
    ReviveOffer,
    // The bicycle.
    Landing,     // scaled by the impact
    Crash,
    TrickClean,  // a trick landed clean
    TrickSketchy, // a trick landed with a wobble
};

class SoundCues {
public:
    static constexpr int kVoices = 24; // at most this many at once; the oldest gives way

    static void play(SoundCue cue, float volume = 1.0f);
    static void playAt(SoundCue cue, glm::vec3 position, float volume = 1.0f);
    static AudioClipPtr clip(SoundCue cue);
    // The interface's cues (menus, results, the revive offer) play through a paused race; the
    // world's follow the global volume.
    static AudioBus bus(SoundCue cue);

    // The mixer's side: adds the playing cues into `stereo` (interleaved) or only moves them on.
    static void mixInto(float* stereo, int frames, int rate);
    static void advance(int frames, int rate);
    static int playing();
    static void stopAll();

private:
    struct Voice {
        AudioClipPtr clip;
        AudioBus bus = AudioBus::Effects;
        double cursor = 0.0; // clip samples
        float volume = 1.0f;
        std::optional<glm::vec3> at;
        std::uint64_t order = 0; // started n-th
    };
    static void start(SoundCue cue, std::optional<glm::vec3> at, float volume);
    static inline std::vector<Voice> voices_;
    static inline std::uint64_t started_ = 0;
};

} // namespace vd
