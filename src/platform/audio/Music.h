#pragma once
// The music that plays under everything, on the music bus: one song at a time, looping, and a
// crossfade when another is asked for (a scene change). It lives for the process, beside the
// scenes, so a song carries on through a scene load.
#include "platform/audio/Song.h"
#include "platform/audio/SongVoices.h"

#include <memory>

namespace vd {

class Music {
public:
    static constexpr float kCrossfadeSeconds = 2.0f;
    static constexpr float kLevel = 0.5f; // the music under the game's own sounds

    // Plays `song` from its start, fading over from what played before; the song already
    // playing carries on. Null fades the music out.
    static void play(SongPtr song);
    static SongPtr playing(); // the song faded in or playing (null: none)
    static double position(); // s into it
    static void stop();       // at once

    // The mixer's side.
    static void mixInto(float* stereo, int frames, int rate);
    static void advance(int frames, int rate);

private:
    static void fade(int frames, int rate);
    static inline std::unique_ptr<SongVoices> current_, previous_;
    static inline float fadeIn_ = 1.0f; // 0..1 of the crossfade done
};

} // namespace vd
