#pragma once
// The free-gold offer's watch control: starts a coin video; a watched one opens the
// congratulation popup, which pays.
#include "platform/core/Component.h"

namespace vd {

class FreeGoldPopup : public Component {
public:
    void WatchVideo();
};

} // namespace vd
