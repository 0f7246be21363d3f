#pragma once
// Writes a level back as the level file the loader reads (assets/levels/README.md): every field
// it holds, in the file's order, so that a level read and written again means the same level and
// the same level always writes the same bytes.
#include "scenes/LevelFile.h"

#include <string>

namespace vd {

std::string writeLevel(const LevelData& level);

} // namespace vd
