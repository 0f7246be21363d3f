#pragma once
// Ready-made looks for particle systems: each sets up an existing ParticleSystem (rates, sizes,
// colours, motion, material) for one of the game's effects.
#include "platform/render/Color.h"

namespace vd {

class ParticleSystem;

namespace ParticlePresets {

void smoke(ParticleSystem& p);     // grey puffs rising and spreading (tyre smoke, dust)
void dust(ParticleSystem& p, Color colour); // a tyre's dust in `colour`: emission off, its wheel emits
void rain(ParticleSystem& p);      // streaks falling through a box above the camera
void snow(ParticleSystem& p);      // flakes drifting down through a box
void sparkle(ParticleSystem& p);   // golden glints around a coin
void explosion(ParticleSystem& p); // a fiery burst: emission off, call emit() to set it off

} // namespace ParticlePresets
} // namespace vd
