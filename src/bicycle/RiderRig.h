#pragma once
// Brings a bicycle template's rider figure ("char_anim", its skeleton already built) to life:
// the animator with the rider's controller, biker_logic_mecanim holding the grips and pedals the
// bicycle provides, the joint it takes its pitch and yaw from, and the rag doll it turns into
// when the bicycle crashes.
#include "bicycle/biker_logic_mecanim.h"
#include "bicycle/controlHub.h"

namespace vd {

class GameObject;
class Transform;

struct RiderMounts {
    GameObject* bike = nullptr;       // the bicycle ("rigid_bike" for a ridable one)
    Transform* leftGrip = nullptr;    // hand targets on the handlebar (none: the hands keep the pose)
    Transform* rightGrip = nullptr;
    Transform* leftPedal = nullptr;   // foot targets
    Transform* rightPedal = nullptr;
    Transform* camPoint = nullptr;    // what the rider looks at; default: a point ahead of the bicycle
    controlHub* aiHub = nullptr;      // an AI rider's own hub; none: the player's, looked up by name
};

biker_logic_mecanim& rigRider(GameObject& rider, const RiderMounts& mounts);

} // namespace vd
