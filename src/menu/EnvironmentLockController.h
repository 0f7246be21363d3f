#pragma once
// An environment button's price and lock overlay, filled whenever it is shown.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace vd {

class GameObject;
class Text;

class EnvironmentLockController : public Component {
public:
    int EnvironmentId = 1;
    ObjectRef<GameObject> lockOverLay;
    ObjectRef<Text> priceText;

protected:
    void onEnable() override;
};

} // namespace vd
