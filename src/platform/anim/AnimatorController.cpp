/*
 * Measures a motion by the longest of its clips, 0 when it has none, and finds a layer's state by
 * name, giving the first match or -1.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>

namespace vd {

float Motion::length() const {
    float longest = clip ? clip->length() : 0.0f;
    for (const BlendTreeMotion& m : blend)
        if (m.clip) longest = std::max(longest, m.clip->length());
    return longest;
}

int AnimatorLayer::stateIndex(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

} // namespace vd
