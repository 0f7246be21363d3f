#pragma once
// Plays one song from a place in it: finds the notes sounding in each block and adds their
// instruments into a stereo buffer. Every instrument is a pure function of the time since its
// note began, so a block needs no state from the one before and skipping ahead is free.
#include "platform/audio/Song.h"

#include <cstdint>

namespace vd {

class SongVoices {
public:
    explicit SongVoices(SongPtr song);

    // Adds the next `frames` stereo frames at `rate` Hz, scaled by `gain`, and moves on.
    void mixInto(float* stereo, int frames, int rate, float gain);
    void advance(int frames, int rate);
    double position() const { return position_; } // s into the song
    const SongPtr& song() const { return song_; }

    // One note's sound over a block: `t0` s after the note began, into `mono` (added).
    static void renderNote(const SongNote& note, double t0, int frames, int rate, float* mono);

private:
    void mixSpan(float* stereo, double from, int frames, int rate, float gain);
    SongPtr song_;
    double position_ = 0.0;
    double longestRing_ = 0.0; // s, the longest any note sounds
};

} // namespace vd
