#pragma once
// The race's camera button steps through three views: the chase camera, the bicycle's front
// view, and the orbit view that the player turns by dragging (its hint shown meanwhile), then
// back to the chase camera. The chase rig rests while the orbit view is on, since it would
// otherwise put its own camera back each frame.
#include "bicycle/camSwitcher.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"

namespace vd {

class RaceCameraCycle : public Component {
public:
    enum class View { Chase, Front, Orbit };

    // Scene-set.
    ObjectRef<camSwitcher> chase;   // its second camera carries the orbit view
    ObjectRef<GameObject> tutorial; // the orbit view's hint

    void NextView();
    View view() const { return view_; }

private:
    void showOrbit(bool shown);

    View view_ = View::Chase;
};

} // namespace vd
