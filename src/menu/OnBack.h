#pragma once
// Hides the banner advertisement whenever its object is shown.
#include "platform/core/Component.h"

namespace vd {

class OnBack : public Component {
protected:
    void onEnable() override;
};

} // namespace vd
