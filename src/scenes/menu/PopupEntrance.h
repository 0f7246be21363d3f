#pragma once
// A popup card's short entrance: each time it is shown it grows from 85 % to its size in a sixth
// of a second.
#include "platform/core/Component.h"

namespace vd {

class PopupEntrance : public Component {
public:
    static constexpr float kFrom = 0.85f;
    static constexpr float kSeconds = 0.16f;

protected:
    void onEnable() override;
};

} // namespace vd
