#include "platform/audio/SongVoices.h"

#include "platform/audio/SoundEmitter.h"
#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vd {
namespace {

struct Envelope {
    float attack;  // s to full level
    float decay;   // 1/s, exponential fall from the start
    float release; // s of fade once the note is let go
    float level;
};

Envelope envelopeOf(Instrument instrument) {
    switch (instrument) {
    case Instrument::Bass: return {0.006f, 1.6f, 0.08f, 0.3f};
    case Instrument::Lead: return {0.012f, 1.1f, 0.08f, 0.2f};
    case Instrument::Pad: return {0.3f, 0.15f, 0.6f, 0.075f};
    case Instrument::Pluck: return {0.003f, 5.5f, 0.3f, 0.22f};
    case Instrument::Bell: return {0.002f, 2.2f, 1.2f, 0.14f};
    case Instrument::Kick: return {0.001f, 9.0f, 0.0f, 0.55f};
    case Instrument::Snare: return {0.001f, 18.0f, 0.0f, 0.32f};
    case Instrument::Hat: return {0.001f, 65.0f, 0.0f, 0.16f};
    }
    return {0.01f, 1.0f, 0.1f, 0.2f};
}

// The instrument's wave at `t` s into the note (level 1, before the envelope); `fade` is the
// envelope's decay now, which also dulls the brighter partials as a note dies.
float wave(const SongNote& note, double t, std::uint32_t index, float fade) {
    using synth::sine;
    const double f = note.frequency;
    const double phase = f * t;
    switch (note.instrument) {
    case Instrument::Bass: return sine(phase) + 0.35f * sine(2.0 * phase) + 0.12f * sine(3.0 * phase);
    case Instrument::Lead: return sine(phase + 0.18 * sine(2.0 * phase)); // a little FM: reedy
    case Instrument::Pad: return (sine(phase * 0.996) + sine(phase) + sine(phase * 1.004)) * 0.6f + 0.2f * sine(2.0 * phase);
    case Instrument::Pluck: return sine(phase) + 0.45f * fade * sine(2.0 * phase) + 0.2f * sine(3.0 * phase);
    case Instrument::Bell: return sine(phase + 0.12 * fade * sine(3.5 * phase));
    case Instrument::Kick: return sine(48.0 * t + 120.0 / 28.0 * (1.0 - std::exp(-28.0 * t))); // the pitch drops from 168 to 48 Hz
    case Instrument::Snare: return synth::noise(index, 5) + 0.8f * sine(185.0 * t) * static_cast<float>(std::exp(-12.0 * t));
    case Instrument::Hat: return synth::noise(index, 9) - synth::noise(index - 1, 9); // noise, its lows taken out
    }
    return 0.0f;
}

} // namespace

SongVoices::SongVoices(SongPtr song) : song_(std::move(song)) {
    for (const SongNote& n : song_->notes) longestRing_ = std::max(longestRing_, static_cast<double>(Song::ringTime(n)));
}

void SongVoices::renderNote(const SongNote& note, double t0, int frames, int rate, float* mono) {
    const Envelope e = envelopeOf(note.instrument);
    const float ring = Song::ringTime(note);
    synth::Decay decay(e.decay, t0, rate);
    const double dt = 1.0 / rate;
    const auto first = static_cast<std::int64_t>(std::llround(t0 * rate));
    const float level = e.level * note.velocity;
    for (int i = 0; i < frames; ++i) {
        const double t = t0 + i * dt;
        const float fade = decay.next();
        if (t < 0.0) continue;
        if (t >= ring) break;
        const auto tf = static_cast<float>(t);
        const float attack = std::min(1.0f, tf / e.attack);
        const float gate = tf <= note.length || e.release <= 0.0f ? 1.0f : std::max(0.0f, 1.0f - (tf - note.length) / e.release);
        mono[i] += wave(note, t, static_cast<std::uint32_t>(first + i), fade) * attack * gate * fade * level;
    }
}

void SongVoices::mixSpan(float* stereo, double from, int frames, int rate, float gain) {
    const std::vector<SongNote>& notes = song_->notes;
    const double to = from + static_cast<double>(frames) / rate;
    thread_local std::vector<float> mono;
    // A note is heard if it started before the span ends and still rings at its start; the last
    // notes of the song ring on into the next time round.
    const auto play = [&](double earliest, double latest, double shift) {
        auto it = std::lower_bound(notes.begin(), notes.end(), earliest, [](const SongNote& n, double t) { return n.start < t; });
        for (; it != notes.end() && it->start < latest; ++it) {
            const double t0 = from - (it->start + shift);
            if (t0 >= Song::ringTime(*it)) continue;
            mono.assign(static_cast<std::size_t>(frames), 0.0f);
            renderNote(*it, t0, frames, rate, mono.data());
            float left = 1.0f, right = 1.0f;
            SoundEmitter::balance(it->pan, left, right);
            left *= gain;
            right *= gain;
            for (int i = 0; i < frames; ++i) {
                stereo[2 * i] += mono[static_cast<std::size_t>(i)] * left;
                stereo[2 * i + 1] += mono[static_cast<std::size_t>(i)] * right;
            }
        }
    };
    play(from - longestRing_, to, 0.0);
    if (from < longestRing_) play(song_->length + from - longestRing_, song_->length, -song_->length);
}

void SongVoices::mixInto(float* stereo, int frames, int rate, float gain) {
    const double length = song_->length;
    if (length <= 0.0 || frames <= 0) return;
    int done = 0;
    while (done < frames) {
        // Up to the song's end, then on from its start.
        const int left = frames - done;
        const auto untilEnd = static_cast<int>(std::ceil((length - position_) * rate));
        const int span = std::clamp(untilEnd, 1, left);
        mixSpan(stereo + 2 * done, position_, span, rate, gain);
        done += span;
        advance(span, rate);
    }
}

void SongVoices::advance(int frames, int rate) {
    if (song_->length <= 0.0) return;
    position_ = std::fmod(position_ + static_cast<double>(frames) / rate, song_->length);
}

} // namespace vd
