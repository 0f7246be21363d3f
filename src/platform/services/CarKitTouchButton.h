#pragma once
// The car kit's on-screen button. Its value eases like a game axis: it rises by the kit's button
// sensitivity per second while held and falls by the button gravity per second once let go,
// within 0..1. The widget layer calls press/release from pointer events.
#include "platform/core/Component.h"

namespace vd {

class CarKitTouchButton : public Component {
public:
    float input() const { return value_; } // 0..1
    bool pressing() const { return pressing_; }
    void press() { pressing_ = true; }
    void release() { pressing_ = false; }

protected:
    void update() override;
    // A hidden button can't be let go of, so hiding it lets go and empties it.
    void onDisable() override;

private:
    float value_ = 0.0f;
    bool pressing_ = false;
};

} // namespace vd
