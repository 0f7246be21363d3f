#pragma once
// A block trigger of the endless track: as the player rides through it the sky moves on, the
// pieces behind are hidden, the ones ahead shown, and the next block trigger takes its place.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"

#include <vector>

namespace vd {

class Levelcheck : public Component {
public:
    // Scene-set.
    std::vector<ObjectRef<GameObject>> levelsOn;
    std::vector<ObjectRef<GameObject>> levelsOff;
    ObjectRef<GameObject> nextBlock;

    void levelOn();
    void levelOff();
    void onTriggerEnter(Collider& other) override;
};

} // namespace vd
