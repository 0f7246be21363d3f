#pragma once
// The rank-up popup: shows the rank the player reaches and the gold it pays; the claim control
// raises the rank and pays.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace vd {

class Text;
struct PlayerDataSerializeable;

class LevelUpMenuManager : public Component {
public:
    int Reward = 50; // gold
    ObjectRef<Text> requiredCoins;
    ObjectRef<Text> rankText;

    PlayerDataSerializeable* playerData = nullptr;

    void giveReward();

protected:
    void onEnable() override;
};

} // namespace vd
