#include "platform/audio/QueueTarget.h"

#include <algorithm>

namespace vd {

void QueueTarget::ranDry(double now) {
    target_ = std::min(kLongest, target_ * 3 / 2);
    quietSince_ = now;
}

int QueueTarget::framesToMix(double owed, int queued, bool switching, double now) {
    if (target_ > kShortest && now - quietSince_ >= kQuietSeconds) {
        target_ = std::max(kShortest, target_ - kStepDown);
        quietSince_ = now;
    }
    if (switching) switchFrames_ = kSwitchFrames;
    const int ahead = switchFrames_ > 0 ? std::max(target_, kSwitchFactor * kShortest) : target_;
    switchFrames_ = std::max(0, switchFrames_ - 1);
    // Top up to the target after a slow frame; hold back when twice that is queued.
    return std::clamp(static_cast<int>(owed), std::max(0, ahead - queued), std::max(0, 2 * ahead - queued));
}

} // namespace vd
