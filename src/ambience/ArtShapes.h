#pragma once
// Small helpers the scenery makers share: repeatable pseudo-random values from integer
// coordinates, smooth value noise over the plane, and lumpy flat-shaded balls (rocks, leaves,
// snow drifts, hills).
#include "platform/render/MeshBuilder.h"

#include <cstdint>
#include <glm/glm.hpp>

namespace vd::SceneryArt {

// A repeatable value in 0..1 from integer coordinates.
float hash(int a, int b, int c = 0);
// Smooth value noise over the plane, one value in 0..1 per unit cell corner.
float noise(float x, float y, int seed);
// A sphere whose points are pushed in and out a little, flat-shaded.
void lumpyBall(MeshBuilder& b, glm::vec3 centre, glm::vec3 radii, float roughness, int seed);

} // namespace vd::SceneryArt
