#include "platform/audio/GeneratedClips.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>
#include <glm/gtc/constants.hpp>

namespace vd::GeneratedClips {
namespace {

constexpr int kRate = 44100; // Hz
constexpr float kTau = glm::two_pi<float>();

// Repeatable white noise in -1..1.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    float next() {
        // Unsigned overflow wraps by definition, which this generator relies on.
        state_ = state_ * 1664525u + 1013904223u;
        // Drops the low bits, which repeat soonest in such a generator. The remaining 24 fit a
        // float exactly: 0 maps to -1, 1u << 23 to 0, and the largest value to just under 1.
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

private:
    std::uint32_t state_;
};

// A one-pole low-pass filter; `cutoff` in Hz.
class LowPass {
public:
    // Gives the share of the gap to the input closed per sample: a 900 Hz cutoff yields about
    // 0.12, and a higher cutoff follows the input faster.
    explicit LowPass(float cutoff) : k_(1.0f - std::exp(-kTau * cutoff / kRate)) {}
    float operator()(float x) { return y_ += (x - y_) * k_; }

private:
    float k_, y_ = 0.0f;
};

// The clip's samples are synthesised when first read; `sample` carries its own state (noise,
// filters), so it is called in order from the first sample to the last, once.
AudioClipPtr make(const char* name, float seconds, std::function<float(float t, int i)> sample) {
    const auto count = static_cast<std::size_t>(static_cast<int>(seconds * kRate));
    return std::make_shared<AudioClip>(name, kRate, count, [sample = std::move(sample)](std::vector<float>& out) {
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = sample(static_cast<float>(i) / kRate, static_cast<int>(i));
    });
}

float tone(float frequency, float t) { return std::sin(kTau * frequency * t); }
float decay(float t, float rate) { return std::exp(-t * rate); }

// A note of a jingle: Hz, s from the clip's start, s long.
struct Note {
    float frequency, start, length;
};

enum class Timbre { Bell, Pluck, Soft };

// A short tune: each note starts with a soft click-free attack and dies away.
AudioClipPtr tune(const char* name, float level, Timbre timbre, std::initializer_list<Note> notes) {
    std::vector<Note> list(notes);
    float seconds = 0.0f;
    for (const Note& n : list) seconds = std::max(seconds, n.start + n.length + 0.05f);
    return make(name, seconds, [list, level, timbre](float t, int) {
        float out = 0.0f;
        for (const Note& n : list) {
            const float u = t - n.start;
            if (u < 0.0f || u > n.length + 0.05f) continue;
            const float release = u > n.length ? 1.0f - (u - n.length) / 0.05f : 1.0f;
            const float attack = std::min(1.0f, u * 250.0f);
            float voice = 0.0f;
            switch (timbre) {
            case Timbre::Bell: voice = tone(n.frequency, u) * decay(u, 4.0f) + 0.35f * tone(n.frequency * 2.76f, u) * decay(u, 9.0f); break;
            case Timbre::Pluck: voice = (tone(n.frequency, u) + 0.4f * tone(n.frequency * 2.0f, u) + 0.2f * tone(n.frequency * 3.0f, u)) * decay(u, 7.0f); break;
            case Timbre::Soft: voice = (tone(n.frequency, u) + 0.15f * tone(n.frequency * 2.0f, u)) * decay(u, 3.0f); break;
            }
            out += voice * attack * release;
        }
        return out * level;
    });
}

} // namespace

AudioClipPtr pedalling() {
    static AudioClipPtr clip = make("pedalling", 1.0f, [noise = Noise(7), chain = LowPass(1400.0f), body = LowPass(300.0f)](float t, int) mutable {
        // One crank turn: the chain rattles through the sprockets, louder on each of the two
        // pushes, over a low rub of the bottom bracket. Played faster as the cadence rises.
        const float push = 0.55f + 0.45f * std::pow(std::abs(tone(1.0f, t)), 3.0f);
        const float n = noise.next();
        return (chain(n) * 0.7f + body(n) * 0.5f) * push;
    });
    return clip;
}

AudioClipPtr skid() {
    static AudioClipPtr clip = make("skid", 0.8f, [noise = Noise(11), scrub = LowPass(2500.0f)](float t, int) mutable {
        // A whole number of vibrato cycles over the clip keeps the loop seamless.
        const float squeal = tone(1150.0f + 40.0f * tone(5.0f, t), t) * 0.25f;
        return squeal + scrub(noise.next()) * 0.45f;
    });
    return clip;
}

AudioClipPtr coin() {
    static AudioClipPtr clip = make("coin", 0.45f, [](float t, int) {
        const float note = t < 0.08f ? 987.77f : 1318.51f; // B5 then E6
        const float start = t < 0.08f ? 0.0f : 0.08f;
        const float u = t - start;
        // u restarts with the second note, giving each its own decay and a 2.5 ms ramp up from
        // silence.
        return (tone(note, t) * 0.6f + tone(note * 2.0f, t) * 0.2f) * decay(u, 9.0f) * std::min(1.0f, u * 400.0f) * 0.6f;
    });
    return clip;
}

AudioClipPtr checkpoint() {
    static AudioClipPtr clip = make("checkpoint", 0.7f, [](float t, int) {
        static constexpr float kNotes[3] = {523.25f, 659.25f, 783.99f}; // C5 E5 G5
        float out = 0.0f;
        for (int n = 0; n < 3; ++n) {
            // Notes enter 0.1 s apart and ring over each other: at t = 0.15 the first has u =
            // 0.15, the second 0.05, and the third is still skipped.
            const float u = t - 0.1f * static_cast<float>(n);
            if (u < 0.0f) continue;
            out += (tone(kNotes[n], t) + 0.3f * tone(kNotes[n] * 2.0f, t)) * decay(u, 5.0f) * std::min(1.0f, u * 300.0f);
        }
        return out * 0.3f;
    });
    return clip;
}

AudioClipPtr explosion() {
    static AudioClipPtr clip =
        make("explosion", 1.4f, [noise = Noise(23), roar = LowPass(700.0f), rumble = LowPass(120.0f)](float t, int) mutable {
            // Drawn once so that both filters shape the same noise; a second draw would also shift
            // the sequence.
            const float n = noise.next();
            // The frequency passed in falls from 110 toward 55 Hz, so the thump drops in pitch as
            // it fades.
            const float thump = tone(55.0f * (1.0f + decay(t, 8.0f)), t) * decay(t, 6.0f);
            return (roar(n) * 1.6f * decay(t, 2.5f) + rumble(n) * 2.0f * decay(t, 1.5f) + thump * 0.6f) * 0.7f;
        });
    return clip;
}

AudioClipPtr uiClick() {
    static AudioClipPtr clip = make("ui click", 0.04f, [](float t, int) {
        return (tone(1800.0f, t) * 0.2f + tone(2700.0f, t) * 0.08f) * decay(t, 120.0f);
    });
    return clip;
}

AudioClipPtr wind() {
    static AudioClipPtr clip =
        make("wind", 4.0f, [noise = Noise(31), air = LowPass(350.0f), body = LowPass(120.0f)](float t, int) mutable {
            // The weights keep the gust within 0.1 to 1, so the wind never drops out entirely.
            const float gust = 0.55f + 0.3f * tone(0.25f, t) + 0.15f * tone(0.75f, t); // whole cycles in 4 s
            const float n = noise.next();
            return (air(n) * 0.9f + body(n) * 0.6f) * gust;
        });
    return clip;
}

AudioClipPtr focusTone() {
    static AudioClipPtr clip = tune("focus", 0.18f, Timbre::Soft, {{1046.5f, 0.0f, 0.05f}}); // C6, barely there
    return clip;
}

AudioClipPtr popupOpen() {
    static AudioClipPtr clip = tune("popup open", 0.22f, Timbre::Pluck, {{659.25f, 0.0f, 0.06f}, {987.77f, 0.05f, 0.1f}}); // E5 B5
    return clip;
}

AudioClipPtr popupClose() {
    static AudioClipPtr clip = tune("popup close", 0.2f, Timbre::Pluck, {{987.77f, 0.0f, 0.06f}, {659.25f, 0.05f, 0.1f}}); // B5 E5
    return clip;
}

AudioClipPtr purchase() {
    // The till: two bright chimes and a rising third.
    static AudioClipPtr clip = tune("purchase", 0.3f, Timbre::Bell,
                                    {{1318.5f, 0.0f, 0.12f}, {1568.0f, 0.08f, 0.12f}, {2093.0f, 0.16f, 0.4f}});
    return clip;
}

AudioClipPtr upgrade() {
    static AudioClipPtr clip = tune("upgrade", 0.28f, Timbre::Pluck,
                                    {{523.25f, 0.0f, 0.08f}, {659.25f, 0.07f, 0.08f}, {783.99f, 0.14f, 0.08f}, {1046.5f, 0.21f, 0.3f}});
    return clip;
}

AudioClipPtr reward() {
    static AudioClipPtr clip = tune("reward", 0.26f, Timbre::Bell,
                                    {{783.99f, 0.0f, 0.15f}, {987.77f, 0.12f, 0.15f}, {1174.7f, 0.24f, 0.15f}, {1568.0f, 0.36f, 0.6f}});
    return clip;
}

AudioClipPtr healthKit() {
    static AudioClipPtr clip = tune("health kit", 0.3f, Timbre::Soft, {{587.33f, 0.0f, 0.12f}, {880.0f, 0.1f, 0.25f}}); // D5 A5
    return clip;
}

AudioClipPtr trickClean() {
    static AudioClipPtr clip = tune("trick clean", 0.3f, Timbre::Bell, {{1046.5f, 0.0f, 0.12f}, {1568.0f, 0.09f, 0.35f}}); // C6 G6
    return clip;
}

AudioClipPtr trickSketchy() {
    static AudioClipPtr clip = tune("trick sketchy", 0.3f, Timbre::Pluck, {{466.16f, 0.0f, 0.1f}, {440.0f, 0.08f, 0.1f}, {415.3f, 0.16f, 0.3f}}); // B♭4 A4 A♭4
    return clip;
}

AudioClipPtr gateMissed() {
    static AudioClipPtr clip = tune("gate missed", 0.3f, Timbre::Pluck, {{311.13f, 0.0f, 0.15f}, {233.08f, 0.14f, 0.35f}}); // falling
    return clip;
}

AudioClipPtr countdownTick() {
    static AudioClipPtr clip = tune("countdown tick", 0.35f, Timbre::Soft, {{880.0f, 0.0f, 0.18f}}); // A5
    return clip;
}

AudioClipPtr countdownGo() {
    static AudioClipPtr clip = tune("countdown go", 0.4f, Timbre::Soft, {{1760.0f, 0.0f, 0.5f}, {880.0f, 0.0f, 0.5f}}); // A6 over A5
    return clip;
}

AudioClipPtr lapBanner() {
    static AudioClipPtr clip = tune("lap", 0.28f, Timbre::Bell, {{880.0f, 0.0f, 0.1f}, {1318.5f, 0.09f, 0.3f}});
    return clip;
}

AudioClipPtr lastLap() {
    static AudioClipPtr clip = tune("last lap", 0.3f, Timbre::Bell,
                                    {{880.0f, 0.0f, 0.1f}, {880.0f, 0.12f, 0.1f}, {1318.5f, 0.24f, 0.1f}, {1760.0f, 0.36f, 0.4f}});
    return clip;
}

AudioClipPtr finish() {
    static AudioClipPtr clip = tune("finish", 0.3f, Timbre::Bell,
                                    {{1046.5f, 0.0f, 0.1f}, {1318.5f, 0.08f, 0.1f}, {1568.0f, 0.16f, 0.1f}, {2093.0f, 0.24f, 0.7f}});
    return clip;
}

AudioClipPtr winJingle() {
    // C major fanfare: G4 C5 E5 G5 ... C6 held over a C5 E5 chord.
    static AudioClipPtr clip = tune("win", 0.22f, Timbre::Pluck,
                                    {{392.0f, 0.0f, 0.14f}, {523.25f, 0.15f, 0.14f}, {659.25f, 0.3f, 0.14f}, {783.99f, 0.45f, 0.3f},
                                     {659.25f, 0.75f, 0.12f}, {783.99f, 0.87f, 0.12f}, {1046.5f, 1.0f, 0.9f}, {523.25f, 1.0f, 0.9f},
                                     {659.25f, 1.0f, 0.9f}});
    return clip;
}

AudioClipPtr lossJingle() {
    // Falling, in minor: G4 F#4 F4, and a low E4 that sags.
    static AudioClipPtr clip = tune("loss", 0.24f, Timbre::Soft,
                                    {{392.0f, 0.0f, 0.28f}, {369.99f, 0.3f, 0.28f}, {349.23f, 0.6f, 0.28f}, {329.63f, 0.9f, 0.9f},
                                     {164.81f, 0.9f, 0.9f}});
    return clip;
}

AudioClipPtr reviveOffer() {
    // A heartbeat, then a hopeful rising pair.
    static AudioClipPtr clip = tune("revive offer", 0.35f, Timbre::Soft,
                                    {{110.0f, 0.0f, 0.1f}, {110.0f, 0.18f, 0.1f}, {659.25f, 0.45f, 0.15f}, {987.77f, 0.6f, 0.5f}});
    return clip;
}

AudioClipPtr landing() {
    static AudioClipPtr clip = make("landing", 0.35f, [noise = Noise(41), thud = LowPass(260.0f)](float t, int) mutable {
        // The tyres' thump and the frame's knock: a falling low tone over a burst of dull noise.
        const float body = tone(95.0f - 40.0f * t, t) * decay(t, 14.0f);
        return (body * 0.8f + thud(noise.next()) * 2.2f * decay(t, 25.0f)) * std::min(1.0f, t * 2000.0f) * 0.5f;
    });
    return clip;
}

AudioClipPtr crash() {
    static AudioClipPtr clip = make("crash", 1.0f, [noise = Noise(43), grit = LowPass(1800.0f), thud = LowPass(200.0f)](float t, int) mutable {
        // The body hits the ground, the frame clatters (inharmonic metal) and gravel scrapes on.
        const float n = noise.next();
        const float metal = (tone(523.0f, t) + 0.7f * tone(1381.0f, t) + 0.5f * tone(2263.0f, t)) * decay(t, 9.0f) * 0.25f;
        const float scrape = grit(n) * 0.9f * decay(t, 3.5f);
        const float hit = thud(n) * 3.0f * decay(t, 18.0f);
        return (metal + scrape + hit) * std::min(1.0f, t * 2000.0f) * 0.55f;
    });
    return clip;
}

} // namespace vd::GeneratedClips
