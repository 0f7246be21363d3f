#pragma once
// The exit popup's "stay" control: hides the popup again (its other control quits the game
// through the navigator).
#include "platform/core/Component.h"

namespace vd {

class ExitPopup : public Component {
public:
    void Stay();
};

} // namespace vd
