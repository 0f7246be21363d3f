#pragma once
// Brake lights of a car of the car kit: shown while its brake is on.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"
#include "platform/services/CarKitCarController.h"

#include <vector>

namespace vd {

class LightsController : public Component {
public:
    std::vector<ObjectRef<GameObject>> Lights;
    ObjectRef<CarKitCarController> carController; // state: on the object or a parent
    bool isLightOn = false;                       // state

protected:
    void start() override;
    void fixedUpdate() override;

private:
    void show(bool on);
};

} // namespace vd
