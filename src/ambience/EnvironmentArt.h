#pragma once
// The scenery of each world as low-poly meshes made in code, coloured per vertex (they draw with
// SceneryArt::paint()): what a level's "tree", "rock" and "bush" props become there, the pieces
// scattered round a course, a landmark building or two, the hills or mountains on the skyline,
// and the ground itself, mottled in the world's colours.
#include "ambience/EnvironmentLook.h"
#include "platform/render/Mesh.h"

#include <glm/glm.hpp>

namespace vd::EnvironmentArt {

// A level's props in this world: pines or round trees, cactus, snowy pines or lollipop trees;
// rocks, sandstone, snow-capped boulders or candy rocks; bushes, dry shrubs, snowy shrubs or
// flowering balls. Each stands on its origin, the tree's trunk about 0.6 m across.
MeshPtr tree(World world, int variant);
MeshPtr distantTree(World world, int variant); // the same tree in a few triangles, for far away
MeshPtr rock(World world, int variant);
MeshPtr bush(World world, int variant);
// Something small only this world has: hay bales, a steer skull on a cairn, a snowman, a candy cane.
MeshPtr trinket(World world, int variant);
// A building 6-12 m across: a barn and silo, an adobe house with a water tower, a log cabin, a
// mushroom house.
MeshPtr landmark(World world, int variant);
// A skyline piece 40-120 m across: green hills, a mesa or butte, a snow-capped peak, a candy
// hill or a rainbow.
MeshPtr backdrop(World world, int variant);

// A slab of ground `size` (width, thickness, length) whose top face is at its origin, painted
// with `paint` sampled at world positions (`toWorld` places the slab), so that neighbouring
// slabs match. The sides reach `sideDepth` m down (banks of rivers cut through the ground).
MeshPtr groundSlab(glm::vec3 size, const GroundPaint& paint, const glm::mat4& toWorld, float sideDepth);

} // namespace vd::EnvironmentArt
