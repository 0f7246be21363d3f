#pragma once
// The environment-unlock popup's price: the selected environment's, filled whenever it is shown.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace vd {

class Text;
struct PlayerDataSerializeable;

class EnvironmentPopupManager : public Component {
public:
    ObjectRef<Text> requiredCoins;

    PlayerDataSerializeable* playerData = nullptr;

protected:
    void onEnable() override;
};

} // namespace vd
