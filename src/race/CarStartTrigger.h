#pragma once
// A parked car waiting by the track, its foot on the brake (its brake lights on): the player
// riding into this volume sets it off towards its goal with a burst of wheel smoke, and it brakes
// again when it arrives.
#include "ambience/CarMoveScript.h"
#include "ambience/SmokeIntanition.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/services/CarKitCarController.h"

namespace vd {

class CarStartTrigger : public Component {
public:
    // Scene-set.
    ObjectRef<CarMoveScript> car;
    ObjectRef<SmokeIntanition> smoke;           // enabled as the car pulls away
    ObjectRef<CarKitCarController> controller; // its brake, which the brake lights follow

    bool started() const { return started_; }

    void onTriggerEnter(Collider& other) override;

protected:
    void start() override;
    void fixedUpdate() override;

private:
    bool started_ = false;
};

} // namespace vd
