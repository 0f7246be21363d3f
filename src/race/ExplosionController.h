#pragma once
// A blast that punishes a wrong-way finish: the effect goes off, parts fly apart, others vanish.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"

#include <vector>

namespace vd {

class ExplosionController : public Component {
public:
    // Scene-set.
    std::vector<ObjectRef<GameObject>> partsToDeactive;
    std::vector<ObjectRef<GameObject>> partsToExplode; // each with a rigid body
    ObjectRef<GameObject> particle;                    // the explosion effect

    void Explode();
};

} // namespace vd
