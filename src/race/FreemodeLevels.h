#pragma once
// The endless track: pieces of track (`Levels`) and the block triggers between them (`Blocks`).
// Each advance shows the next piece and the next block and hides the ones left behind.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"

#include <vector>

namespace vd {

class FreemodeLevels : public Component {
public:
    // Scene-set.
    std::vector<ObjectRef<GameObject>> Levels;
    std::vector<ObjectRef<GameObject>> Blocks;

    // State.
    int NextLevel = 0;
    int PreviousLevel = 0;
    int blocksPassed = 0; // block triggers ridden through (the run report's)

    // Advances the track by one block.
    void Freemode();
};

} // namespace vd
