#pragma once
// Tells the player at once when they ride past the gate they must pass next: crossing the line
// the gate stands on, beside its posts rather than between them, counts as a miss until they are
// back on the near side of that line or through the gate. The line runs across the way to the
// gate from the one passed last (from the start, before the first). A crossing far off to the
// side is another part of the course, not a miss.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"

namespace vd {

class MissedGate : public Component {
public:
    static inline ObjectRef<MissedGate> instance;

    // Scene-set.
    float margin = 0.5f; // m beyond a post that still counts as at the gate
    float reach = 25.0f; // m to the side of the gate within which a crossing is a miss

    // The gate to reach next has been ridden past and not yet gone back to.
    bool missed() const;

protected:
    void awake() override { instance = this; }
    void fixedUpdate() override;

private:
    ObjectRef<GameObject> watched_; // the gate marker the last step measured against
    ObjectRef<GameObject> missed_;  // the gate marker ridden past, while it still is
    float ahead_ = 0.0f;            // m the rider was past the gate's line last step
};

} // namespace vd
