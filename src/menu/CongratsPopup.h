#pragma once
// The reward after a watched coin video: shows the gold it pays and pays it on the claim control.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace vd {

class Text;
struct PlayerDataSerializeable;

class CongratsPopup : public Component {
public:
    static constexpr int kDefaultReward = 200; // gold
    int Reward = kDefaultReward;
    ObjectRef<Text> requiredCoins;

    PlayerDataSerializeable* playerData = nullptr;

    // Pays again on every call; the scene's claim control also closes the popup.
    void giveReward();

protected:
    void onEnable() override;
};

} // namespace vd
