#pragma once
// Props that wake when a vehicle arrives: `Activator` shows its ball containers when a vehicle
// whose root object has the expected name rides in; `BallActivatorTrigger` lets its kinematic
// balls fall and roll when a car or a bicycle rides in.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"
#include "platform/physics/Rigidbody.h"

#include <string>
#include <vector>

namespace vd {

class Activator : public Component {
public:
    std::vector<ObjectRef<GameObject>> ballsContainers;
    std::string objectName = "Car";

    void onTriggerEnter(Collider& other) override;
};

class BallActivatorTrigger : public Component {
public:
    std::vector<ObjectRef<Rigidbody>> ballsContainers; // authored kinematic

    void onTriggerEnter(Collider& other) override;
};

} // namespace vd
