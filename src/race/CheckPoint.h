#pragma once
// A gate of the checkpoint chain. Only the start gate's trigger is enabled at first; passing a
// gate enables the next one, points the guide arrow at it, moves the reset point here and hides
// this gate. The finish gate ends the level as a win.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"

namespace vd {

class CheckPoint : public Component {
public:
    // Scene-set.
    ObjectRef<GameObject> nextPoint;      // the checkpoint after this one
    ObjectRef<GameObject> InnerNextPoint; // an inner visual of the next checkpoint
    bool isFinishPoint = false;
    bool isStartPoint = false;
    ObjectRef<GameObject> target;         // this checkpoint's marker

    void onTriggerEnter(Collider& other) override;

protected:
    void start() override;

private:
    void openNext();
};

} // namespace vd
