#pragma once
// The level's moving scenery (the file's `animated` list): birds drifting over the track, signs
// swinging on their frames, flowing water, and parked cars that drive off when the rider comes.
#include "scenes/LevelFile.h"

#include <vector>

namespace vd {

class Transform;

void buildAnimated(const std::vector<LevelAnimated>& animated, Transform& root);

} // namespace vd
