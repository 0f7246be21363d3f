#pragma once
// The game's scenery and pickups as low-poly meshes made in code: trees, rocks, ramps, checkpoint
// gates, coins and health kits, with the ground materials and skies of the environments. Meshes
// carry their colours per vertex and share one lit material, so a forest costs few state changes.
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

#include <glm/glm.hpp>
#include <string>

namespace vd {

class GameObject;
class Transform;

namespace SceneryArt {

MeshPtr pineTree(int variant);  // a trunk under three stacked cones, about 6 m tall
MeshPtr roundTree(int variant); // a trunk under lumpy leaf balls, about 5 m tall
// The same trees seen from afar: one cone, or one ball, on a plain trunk.
MeshPtr distantTree(bool pine, int variant);
MeshPtr rock(int variant);      // a lumpy boulder about 1 m across
MeshPtr bush(int variant);      // a low leafy clump
// A wooden kicker: `size` is width, height at the lip and length (m); base centre at the origin,
// rising towards +z.
MeshPtr ramp(glm::vec3 size);
// Two posts and a chequered banner `width` m apart, 4 m tall, the opening along z.
MeshPtr checkpointGate(float width);
MeshPtr coin();       // a gold coin 0.6 m across, standing in the xy plane
MeshPtr healthKit();  // a white case with red crosses, 0.5 m wide
MeshPtr fencePost();  // a short post for lining a track

MaterialPtr paint();     // lit, colours from the vertices
MaterialPtr gold();      // shiny, glinting coin gold
MaterialPtr grass();     // tiling meadow texture
MaterialPtr dirt();      // tiling packed-earth track

// A renderer for `mesh` on a new child object (or a root object when `parent` is null).
GameObject& place(const std::string& name, MeshPtr mesh, MaterialPtr material, glm::vec3 position,
                  float yawDegrees = 0.0f, float scale = 1.0f, Transform* parent = nullptr);

} // namespace SceneryArt
} // namespace vd
