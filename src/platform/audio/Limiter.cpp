/*
 * Scales both channels by one gain, keeping the stereo balance; the gain carries over between
 * calls, so blocks must come in playing order.
 */
#include "platform/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace vd {

// The per-frame factor that doubles the gain over kReleaseSeconds: 8820 frames at 44100 Hz.
Limiter::Limiter(int sampleRate) : recovery_(std::pow(2.0f, 1.0f / (kReleaseSeconds * static_cast<float>(sampleRate)))) {}

void Limiter::process(float* stereo, int frames) {
    for (int i = 0; i < frames; ++i) {
        float& l = stereo[2 * i];
        float& r = stereo[2 * i + 1];
        const float peak = std::max(std::abs(l), std::abs(r));
        gain_ = std::min(1.0f, gain_ * recovery_);
        if (peak * gain_ > kCeiling) {
            gain_ = kCeiling / peak;
            lowest_ = std::min(lowest_, gain_);
        }
        l *= gain_;
        r *= gain_;
    }
}

} // namespace vd
