#pragma once
// The props that stage a level's ride: the tape across the start that the player's bicycle
// breaks, the curtains where the screen fades in from black, the balls that drop when a bicycle
// arrives, and, in a sprint against the AI riders, the volumes at the gates that tell the
// player's position.
#include "scenes/LevelFile.h"

namespace vd {

class Transform;

void buildRaceProps(const LevelData& data, Transform& root);

} // namespace vd
