#include "ambience/SelfDeavtivator.h"

#include "platform/core/GameObject.h"

namespace vd {

void SelfDeavtivator::onEnable() {
    cancelInvoke(); // shown again: the time starts over
    invoke([this] { gameObject().setActive(false); }, deactiveTime);
}

} // namespace vd
