/*
 * Counts scaled time since the last enable into the curtain's alpha, clamped so it stops at 0.
 */
#include "ambience/CurtainFade.h"

#include "platform/core/Time.h"

#include <algorithm>

namespace vd {

void CurtainFade::onEnable() { shown_ = 0.0f; }

void CurtainFade::update() {
    shown_ += Time::deltaTime();
    if (curtain) curtain->color.a = std::clamp(1.0f - shown_ / seconds, 0.0f, 1.0f);
}

} // namespace vd
