#pragma once
// The price in the garage's confirmation popups: the selected bicycle's gold price on the buy
// popup, its cash upgrade price on the upgrade popup.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace vd {

class Text;
struct PlayerDataSerializeable;

class CarUnlockPopupMenu : public Component {
public:
    ObjectRef<Text> requiredCoins;
    bool isUpgrade = false; // scene setting: this is the upgrade popup

    PlayerDataSerializeable* playerData = nullptr;

protected:
    void onEnable() override;
};

} // namespace vd
