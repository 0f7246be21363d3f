#pragma once
// Keeps the final mix under full scale however many sounds stack up: the gain drops at once to
// what the loudest sample of a frame (both channels) needs to stay under the ceiling, and climbs
// back over a fifth of a second, so a burst ducks the mix briefly instead of clipping.
namespace vd {

class Limiter {
public:
    static constexpr float kCeiling = 0.891f;      // -1 dBFS
    static constexpr float kReleaseSeconds = 0.2f; // back from -6 dB to 0 dB in about this

    explicit Limiter(int sampleRate);
    // Limits `frames` interleaved stereo frames in place.
    void process(float* stereo, int frames);
    float gain() const { return gain_; }
    // The lowest gain it has had to use: 1 when the mix never reached the ceiling.
    float lowestGain() const { return lowest_; }

private:
    float gain_ = 1.0f;
    float lowest_ = 1.0f;
    float recovery_; // per frame, multiplicative
};

} // namespace vd
