/*
 * Plays a clip by moving a fractional cursor, measured in clip samples, either while writing mono
 * output (render) or without any (advance). Both use cursorStep, so a silent run keeps the same
 * timing as a heard one.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

namespace vd {

void AudioSource::onEnable() {
    SoundEmitter::onEnable();
    if (playOnAwake) play();
}

void AudioSource::onDisable() {
    stop();
    SoundEmitter::onDisable();
}

void AudioSource::play() {
    cursor_ = 0.0;
    // With a missing or empty clip the source stays stopped, so render and advance return at once.
    playing_ = clip && clip->sampleCount() != 0;
    startAtLevel();
}

void AudioSource::stop() { playing_ = false; }

float AudioSource::time() const {
    return clip ? static_cast<float>(cursor_ / clip->sampleRate) : 0.0f;
}

// Needs a clip. A 22050 Hz clip at pitch 2 and a 44100 Hz output steps by 1; a negative pitch
// counts as 0 and holds the cursor still.
double AudioSource::cursorStep(int rate) const { return std::max(0.0f, pitch) * clip->sampleRate / rate; }

void AudioSource::advance(int frames, int rate) {
    if (!playing_ || !clip || frames <= 0) return;
    const auto size = static_cast<double>(clip->sampleCount());
    const double step = cursorStep(rate);
    // A one-shot ends where mixing would: when a sample it is asked for lies past its end.
    if (!loop && cursor_ + step * (frames - 1) >= size) {
        cursor_ = size;
        playing_ = false;
        return;
    }
    cursor_ += step * frames;
    if (loop && cursor_ >= size) cursor_ = std::fmod(cursor_, size);
}

bool AudioSource::render(float* mono, int frames, int rate) {
    if (!playing_ || !clip) return false;
    const std::vector<float>& s = clip->samples();
    const auto size = static_cast<double>(s.size());
    const double step = cursorStep(rate);
    for (int i = 0; i < frames; ++i) {
        if (cursor_ >= size) {
            if (!loop) {
                playing_ = false;
                // The block's earlier samples are still to be heard, so only the rest is silenced
                // and the result is true.
                std::fill(mono + i, mono + frames, 0.0f);
                return true;
            }
            cursor_ = std::fmod(cursor_, size);
        }
        // Linear interpolation between neighbouring samples (wrapping when looping).
        const auto at = static_cast<std::size_t>(cursor_);
        // The last sample of a one-shot has no neighbour and blends with itself.
        const auto next = at + 1 < s.size() ? at + 1 : (loop ? 0 : at);
        const float f = static_cast<float>(cursor_ - static_cast<double>(at));
        mono[i] = s[at] + (s[next] - s[at]) * f;
        cursor_ += step;
    }
    return true;
}

} // namespace vd
