/*
 * Puts a song's notes in start order, which SongVoices needs for its binary search over them, and
 * tells how long each note stays audible.
 */
#include "platform/audio/Song.h"

#include <algorithm>

namespace vd {

void Song::finish() {
    // Stable, so notes that start together, such as a chord's, keep the order they were written
    // in.
    std::stable_sort(notes.begin(), notes.end(), [](const SongNote& a, const SongNote& b) { return a.start < b.start; });
}

float Song::ringTime(const SongNote& note) {
    switch (note.instrument) {
    case Instrument::Kick: return 0.35f;
    case Instrument::Snare: return 0.3f;
    case Instrument::Hat: return 0.08f;
    case Instrument::Bell: return note.length + 1.2f;
    case Instrument::Pad: return note.length + 0.6f;
    case Instrument::Pluck: return note.length + 0.3f;
    default: return note.length + 0.08f;
    }
}

} // namespace vd
