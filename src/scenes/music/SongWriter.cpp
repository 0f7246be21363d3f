#include "scenes/music/SongWriter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vd::music {
namespace {

constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinor{0, 2, 3, 5, 7, 8, 10};
constexpr int kSteps = 16; // a bar, in sixteenths

// A small repeatable generator, apart from the game's own random numbers.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    std::uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }
    bool chance(int percent) { return below(100) < percent; }

private:
    std::uint32_t state_;
};

float hertz(int midi) { return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f); }

// The MIDI note of scale degree `degree` (any integer: 7 is the tonic an octave up).
int noteOf(const SongStyle& style, int degree) {
    const auto& scale = style.minor ? kMinor : kMajor;
    const int octave = static_cast<int>(std::floor(static_cast<float>(degree) / 7.0f));
    return style.tonic + 12 * octave + scale[static_cast<std::size_t>(degree - 7 * octave)];
}

// Where notes start in a two-bar phrase (eighths, the first in the lowest bit).
constexpr std::array<std::uint16_t, 6> kRhythms{0b0101'0101'1011'0101, 0b0011'0110'1101'1011, 0b0001'0101'0111'0101,
                                               0b0101'1010'0101'1011, 0b0000'0101'0110'1011, 0b0111'0101'0001'0111};

// A melody over two bars: a degree above the bar's chord root and a length in eighths for each
// onset, walking mostly by step between chord tones.
struct PhraseNote {
    int step;   // eighth, 0..15
    int degree; // above the chord's root
    int length; // eighths
};

std::vector<PhraseNote> makePhrase(Dice& dice) {
    const std::uint16_t rhythm = kRhythms[static_cast<std::size_t>(dice.below(static_cast<int>(kRhythms.size())))];
    std::vector<PhraseNote> phrase;
    int degree = dice.below(3) * 2; // root, third or fifth
    for (int step = 0; step < 16; ++step) {
        if (!(rhythm >> step & 1)) continue;
        if (!phrase.empty()) phrase.back().length = step - phrase.back().step;
        phrase.push_back({step, degree, 16 - step});
        const int move = dice.below(10);
        degree += move < 3 ? 1 : move < 6 ? -1 : move < 8 ? 2 : -2;
        degree = std::clamp(degree, -2, 9);
    }
    return phrase;
}

class Writer {
public:
    Writer(const SongStyle& style, Song& song) : s_(style), song_(song), sixteenth_(barSeconds(style) / kSteps) {}

    void section(const Section& section, double start) {
        const auto& progression = s_.progressions[static_cast<std::size_t>(section.progression) % s_.progressions.size()];
        Dice dice(section.tune);
        const std::vector<PhraseNote> first = makePhrase(dice), answer = makePhrase(dice);
        for (int bar = 0; bar < section.bars; ++bar) {
            const double at = start + bar * 16 * sixteenth_;
            const int root = progression[static_cast<std::size_t>(bar) % progression.size()];
            const bool last = bar == section.bars - 1;
            chords(root, at, section.part);
            if (section.part != Part::Intro) bass(root, at, section.part, last);
            drums(at, section.part, last, bar);
            if (section.part == Part::Verse || section.part == Part::Chorus || (section.part == Part::Break && bar % 2 == 1)) {
                // Phrases of two bars: the tune, then its answer, over the chords as they come; a
                // chorus sings a fifth up.
                const std::vector<PhraseNote>& phrase = (bar / 2) % 2 == 0 ? first : answer;
                melody(phrase, bar % 2, root, at, section.part == Part::Chorus ? 4 : 0, section.part == Part::Break);
            }
        }
    }

private:
    void note(double at, double length, Instrument instrument, int midi, float velocity, float pan) {
        song_.notes.push_back({at, static_cast<float>(length), instrument, hertz(midi), velocity, pan});
    }

    void chords(int root, double at, Part part) {
        const double bar = 16 * sixteenth_;
        if (s_.chords == Instrument::Pad) {
            for (int voice : {0, 2, 4}) note(at, bar * 0.95, Instrument::Pad, noteOf(s_, root + voice), 0.8f, voice == 2 ? -0.3f : 0.3f);
            return;
        }
        // An arpeggio up and down the chord in eighths (sixteenths in a chorus).
        static constexpr std::array<int, 8> kShape{0, 2, 4, 7, 4, 2, 4, 7};
        const int every = part == Part::Chorus ? 1 : 2;
        for (int step = 0, i = 0; step < kSteps; step += every, ++i)
            note(at + step * sixteenth_, sixteenth_ * every, s_.chords, noteOf(s_, root + kShape[static_cast<std::size_t>(i) % kShape.size()]),
                 step % 4 == 0 ? 0.8f : 0.55f, 0.35f);
    }

    void bass(int root, double at, Part part, bool lastBar) {
        const int low = noteOf(s_, root) - 24;
        // Root, root, fifth, octave; a chorus drives eighths, the end of a section walks up.
        const std::array<int, 4> beat{0, 0, 7, 12};
        const int every = part == Part::Chorus ? 2 : 4;
        for (int step = 0, i = 0; step < kSteps; step += every, ++i) {
            const int interval = lastBar && step >= 12 ? noteOf(s_, root + 1 + (step - 12) / every) - noteOf(s_, root) : beat[static_cast<std::size_t>(i) % 4];
            note(at + step * sixteenth_, sixteenth_ * every * 0.9, Instrument::Bass, low + interval, step % 8 == 0 ? 1.0f : 0.8f, 0.0f);
        }
    }

    void drums(double at, Part part, bool lastBar, int bar) {
        for (int step = 0; step < kSteps; ++step) {
            const double t = at + step * sixteenth_;
            const bool fill = lastBar && step >= 12; // a roll into the next section
            if (part != Part::Intro && (s_.kick >> step & 1)) note(t, 0.1, Instrument::Kick, 36, 1.0f, 0.0f);
            if (part == Part::Chorus && step % 8 == 6) note(t, 0.1, Instrument::Kick, 36, 0.7f, 0.0f);
            if ((part == Part::Verse || part == Part::Chorus) && ((s_.snare >> step & 1) || (fill && step % 2 == 1)))
                note(t, 0.1, Instrument::Snare, 38, fill ? 0.6f : 0.9f, 0.1f);
            const bool hat = part == Part::Intro ? (bar % 2 == 1 && step % 4 == 2) : (s_.hat >> step & 1);
            if (hat && part != Part::Break) note(t, 0.05, Instrument::Hat, 42, step % 4 == 0 ? 0.8f : 0.5f, -0.35f);
        }
    }

    void melody(const std::vector<PhraseNote>& phrase, int half, int root, double at, int raise, bool sparse) {
        const double eighth = 2 * sixteenth_;
        for (const PhraseNote& n : phrase) {
            const int bar = n.step / 8;
            if (bar != half || (sparse && n.step % 4 != 0)) continue;
            const double length = std::min(n.length, 16 - n.step) * eighth * 0.9;
            note(at + (n.step % 8) * eighth, length, s_.lead, noteOf(s_, root + n.degree + raise) + 12, 0.9f, -0.15f);
        }
    }

    const SongStyle& s_;
    Song& song_;
    double sixteenth_; // s
};

} // namespace

double barSeconds(const SongStyle& style) { return 4.0 * 60.0 / style.bpm; }

Song write(const SongStyle& style) {
    Song song;
    song.name = style.name;
    Writer writer(style, song);
    double at = 0.0;
    for (const Section& section : style.form) {
        writer.section(section, at);
        at += section.bars * barSeconds(style);
    }
    song.length = at;
    song.finish();
    return song;
}

} // namespace vd::music
