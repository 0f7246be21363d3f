/*
 * Builds sound effects from sine tones, filtered noise and exponential decays. Each public
 * function keeps its clip in a local static, made on the first call and shared with later callers.
 * Making a clip only fixes its length and stores the per-sample function; the synthesis runs when
 * the samples are first read. Fixed noise seeds make the result repeatable.
 */
#include "platform/audio/GeneratedClips.h"

#include <cmath>
#include <cstdint>
#include <functional>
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

} // namespace

AudioClipPtr pedalling() {
    static AudioClipPtr clip = make("pedalling", 1.0f, [noise = Noise(7), whir = LowPass(900.0f)](float t, int) mutable {
        // Eight freewheel pawl ticks a second, and the chain's hum.
        const float tickPhase = std::fmod(t * 8.0f, 1.0f);
        // The decay receives the phase, not seconds, so a tick falls to 1/e in 1/90 of its 0.125
        // s, about 1.4 ms.
        const float tick = tone(3200.0f, t) * decay(tickPhase, 90.0f) * 0.35f;
        // The swell moves between 0.4 and 1 and makes two whole cycles in the 1 s clip, so its
        // level matches where a loop joins.
        const float hum = whir(noise.next()) * 0.5f * (0.7f + 0.3f * tone(2.0f, t));
        return tick + hum;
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
        // By 0.04 s the decay has reached exp(-4.8), under 1%, so the clip can end there with
        // hardly a step.
        return (tone(1800.0f, t) * 0.5f + tone(2700.0f, t) * 0.2f) * decay(t, 120.0f);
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

} // namespace vd::GeneratedClips
