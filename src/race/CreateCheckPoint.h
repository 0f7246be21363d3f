#pragma once
// A level-building aid: `createObject` puts a copy of the checkpoint template at a marker, under
// the chosen parent.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Template.h"

namespace vd {

class CreateCheckPoint : public Component {
public:
    ObjectRef<GameObject> parent;
    Template clone;
    ObjectRef<GameObject> transformPos; // the marker whose position the copy takes

    GameObject* createObject();
};

} // namespace vd
