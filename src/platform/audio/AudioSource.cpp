/*
 * Moves a fractional cursor through a clip, either adding interpolated samples to a shared buffer
 * or skipping ahead silently. Both paths use the same step and end a one-shot at the same point,
 * so playback state doesn't depend on having a device. Stopping keeps the cursor; playing rewinds
 * it.
 */
#include "platform/audio/AudioSource.h"

#include "platform/render/EnabledSet.h"

#include <algorithm>
#include <cmath>

namespace vd {

void AudioSource::onEnable() {
    EnabledSet<AudioSource>::add(this);
    if (playOnAwake) play();
}

void AudioSource::onDisable() {
    stop();
    EnabledSet<AudioSource>::remove(this);
}

void AudioSource::play() {
    cursor_ = 0.0;
    playing_ = clip && clip->sampleCount() != 0;
}

void AudioSource::stop() { playing_ = false; }

float AudioSource::time() const {
    return clip ? static_cast<float>(cursor_ / clip->sampleRate) : 0.0f;
}

// Pitch 2 on a 22050 Hz clip at 44100 Hz output steps by 1. A negative pitch counts as 0 and holds
// the cursor still.
double AudioSource::cursorStep(int rate) const { return std::max(0.0f, pitch) * clip->sampleRate / rate; }

void AudioSource::advance(int count, int rate) {
    if (!playing_ || !clip || count <= 0) return;
    const auto size = static_cast<double>(clip->sampleCount());
    const double step = cursorStep(rate);
    // A one-shot ends where mixing would: when a sample it is asked for lies past its end.
    if (!loop && cursor_ + step * (count - 1) >= size) {
        cursor_ = size;
        playing_ = false;
        return;
    }
    cursor_ += step * count;
    if (loop && cursor_ >= size) cursor_ = std::fmod(cursor_, size);
}

void AudioSource::mixInto(float* out, int count, int rate, float gain) {
    if (!playing_ || !clip) return;
    const std::vector<float>& s = clip->samples();
    const auto size = static_cast<double>(s.size());
    const double step = cursorStep(rate);
    // Muting only zeroes the level, so the cursor still moves and the clip ends on time.
    const float level = mute ? 0.0f : gain * std::clamp(volume, 0.0f, 1.0f);
    for (int i = 0; i < count; ++i) {
        if (cursor_ >= size) {
            if (!loop) {
                playing_ = false;
                return;
            }
            // One step may span several loops of a short clip, which a single subtraction would
            // not undo.
            cursor_ = std::fmod(cursor_, size);
        }
        // Linear interpolation between neighbouring samples (wrapping when looping).
        const auto at = static_cast<std::size_t>(cursor_);
        const auto next = at + 1 < s.size() ? at + 1 : (loop ? 0 : at);
        const float f = static_cast<float>(cursor_ - static_cast<double>(at));
        out[i] += (s[at] + (s[next] - s[at]) * f) * level;
        cursor_ += step;
    }
}

} // namespace vd
