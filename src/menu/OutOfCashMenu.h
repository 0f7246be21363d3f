#pragma once
// The popup shown when the player cannot pay: how much is missing and how much is owned. It speaks
// of gold for a bicycle or an environment, and of cash when an upgrade was asked for; only a gold
// shortfall offers free gold, since gold cannot pay an upgrade.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

#include <string>

namespace vd {

class GameObject;
class Text;
struct PlayerDataSerializeable;

class OutOfCashMenu : public Component {
public:
    // Scene settings.
    ObjectRef<Text> totalCoins;    // what the player owns
    ObjectRef<Text> requiredCoins; // what is missing
    ObjectRef<Text> currencyText;  // "GOLD" or "CASH"
    ObjectRef<GameObject> goldOffer; // the free-gold control

    PlayerDataSerializeable* playerData = nullptr;

    // Class-wide: the shortfall is for the selected vehicle (else the selected environment), and
    // whether it is the cash for that vehicle's upgrade rather than its gold price.
    static inline bool isCarBuy = false;
    static inline bool isUpgradeShortfall = false;

protected:
    void onEnable() override;
};

} // namespace vd
