#pragma once
// The level gallery's second picture: a camera for pictures only, placed from the level's data
// behind and beside its highest ramp, looking over the ramp's lip to where the jump lands.
#include "scenes/LevelFile.h"

#include <optional>

namespace vd {

struct RampShotView {
    glm::vec3 eye, target;
};

// Where the camera stands and what it looks at; none when the level has no ramp.
std::optional<RampShotView> rampShotView(const LevelData& level);

// Whether the next race scene shows the level through that camera (set from the command line).
void setRampShot(bool on);
bool rampShotWanted();
// Puts the camera up, over every other camera, when it is wanted and the level has a ramp.
void placeRampShotCamera(const LevelData& level);

} // namespace vd
