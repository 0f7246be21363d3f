#pragma once
// A gate of the checkpoint chain. Only the start gate's trigger is enabled at first; passing a
// gate enables the next one, points the guide arrow at it, moves the reset point here and hides
// this gate. The finish gate ends the level as a win. The AI riders race for the finish from the
// start, so its trigger is live for them at once; the player still passes it only in turn. In a
// lap race the chain runs round every lap, a later lap's gate hidden until the chain opens it,
// and has no finish: the lap line ends the race.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"
#include "race/RaceTags.h"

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
    bool passed() const { return passed_; } // by the player (a later lap's gate is hidden before it)

protected:
    void start() override;

private:
    void openNext();
    void countAiRiderHome(const Collider& other);

    bool passed_ = false;
    bool openToPlayer_ = false; // the gate before this one has been passed (or this is the first)
    BodiesInside aiHome_;       // AI bicycles at the finish, never let out: each counts once
};

} // namespace vd
