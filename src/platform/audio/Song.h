#pragma once
// A piece of music as a list of notes for the synthesised instruments: what the game's composer
// writes and the music player plays, looping from its end to its start.
#include <memory>
#include <string>
#include <vector>

namespace vd {

enum class Instrument { Bass, Lead, Pad, Pluck, Bell, Kick, Snare, Hat };

struct SongNote {
    double start = 0.0;  // s from the song's start
    float length = 0.25f; // s held (drums: ignored, they ring out by themselves)
    Instrument instrument = Instrument::Lead;
    float frequency = 440.0f; // Hz (drums: ignored)
    float velocity = 1.0f;    // 0..1
    float pan = 0.0f;         // -1 left .. 1 right
};

struct Song {
    std::string name;
    double length = 0.0;          // s before it repeats
    std::vector<SongNote> notes;  // by start

    // Sorts the notes by their start; a composer calls it once written.
    void finish();
    // How long an instrument's note sounds after it starts, release included (s).
    static float ringTime(const SongNote& note);
};

using SongPtr = std::shared_ptr<const Song>;

} // namespace vd
