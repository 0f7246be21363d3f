#pragma once
// Blasts a level holds: explosive barrels by the track (the file's `hazards`), and the blast
// beside a lap line that punishes riding it the wrong way round.
#include "scenes/LevelFile.h"

#include <string>
#include <vector>

namespace vd {

class ExplosionController;
class Transform;

// Three barrels standing together, with a fireball and a bang ready to go off.
ExplosionController& blastRig(const std::string& name, Transform& root, const LevelPlacement& at);

// Each hazard's barrels, set off by the player riding into them.
void buildHazards(const std::vector<LevelPlacement>& hazards, Transform& root);

} // namespace vd
